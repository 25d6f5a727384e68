#pragma once

#include <QObject>
#include <functional>

class QMouseEvent;

// The owner's mouse-down handler, bound to the panel's surfaces by an event filter.
// The press still reaches the surface itself afterwards.
using TMouseDownHandler = std::function<void(QObject* sender, QMouseEvent* event)>;

class TPanelMouseDown final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TPanelMouseDown)

public:
    explicit TPanelMouseDown(QObject* parent);
    ~TPanelMouseDown() override = default;

    void SetHandler(TMouseDownHandler handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TMouseDownHandler handler_;
};
