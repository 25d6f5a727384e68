#pragma once

#include <QObject>

#include <functional>

// Tells when a watched window may have come onto or gone off the screen: shown, hidden,
// or exposed and unexposed by the window system (a window manager unmaps a minimized
// window without Qt hiding it).
class TExposureWatch final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TExposureWatch)

public:
    TExposureWatch(QObject* parent, std::function<void()> changed);
    void Watch(QObject* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> changed_;
};
