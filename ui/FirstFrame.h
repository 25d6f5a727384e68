#pragma once

#include <QObject>
#include <functional>

class QWindow;

// Runs `then` once, after `window` has been exposed for the first time: Qt paints a window
// as it handles its exposure, so by then its first frame is on screen. What the first
// frame does not show can wait until this point instead of delaying it.
class TFirstFrame final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFirstFrame)

public:
    TFirstFrame(QWindow* window, std::function<void()> then);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> then_;
};
