#pragma once

#include <QProcess>

class QWindow;

// Openbox managing the display until the object goes.
class WindowManager final {
public:
    WindowManager();
    ~WindowManager();
    Q_DISABLE_COPY_MOVE(WindowManager)

    bool Running() const { return running_; }

private:
    QProcess process_;
    bool running_ = false;
};

// The active window as the window manager names it (_NET_ACTIVE_WINDOW), in decimal.
QString ActiveWindow();

// Waits until the window manager has worked through every request sent to it before, and
// through the focus changes they caused; false if it does not answer.
bool WindowManagerCaughtUp();

// Shows `window` as another program's, the one the user types in (a terminal, say), and
// waits until it is active; false if it never becomes so.
bool ShowAsUsersWindow(QWindow& window);
