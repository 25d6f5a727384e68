#pragma once

#include <QObject>
#include <functional>

// Turns a left-button press and release on one control into a click, for controls that
// have no click of their own (panels, labels, readouts). As on the desktop the panel
// was first drawn for, the release must fall inside the pressed control, and the second
// press of a double click does not click again.
class TClickFilter final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TClickFilter)

public:
    using THandler = std::function<void(QObject* sender)>;

    TClickFilter(QObject* parent, THandler handler);
    ~TClickFilter() override = default;

    void Watch(QObject* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    THandler handler_;
    QObject* pressed_ = nullptr;
};
