#include "support/WindowManager.h"

#include <QTest>
#include <QWindow>

#include "support/Xdotool.h"

WindowManager::WindowManager() {
    process_.start("openbox", {"--sm-disable"});
    // It has taken over once it names itself on the root window.
    running_ =
        process_.waitForStarted() && QTest::qWaitFor([] {
            QProcess xprop;
            xprop.start("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"});
            return xprop.waitForFinished() && xprop.readAllStandardOutput().contains("window id");
        });
}

WindowManager::~WindowManager() {
    process_.terminate();
    process_.waitForFinished();
    // The next one is known by this mark: it must not find this one's.
    QProcess::execute("xprop", {"-root", "-remove", "_NET_SUPPORTING_WM_CHECK"});
}

QString ActiveWindow() {
    return XdotoolOutput({"getactivewindow"});
}

// It changes the number of desktops and back, and each change shows on the root window only
// once the window manager has handled all that was queued ahead.
bool WindowManagerCaughtUp() {
    bool known = false;
    const int desktops = XdotoolOutput({"get_num_desktops"}).toInt(&known);
    if (!known) {
        return false;
    }
    for (const int count : {desktops + 1, desktops}) {
        const QString shown = QString::number(count);
        if (!Xdotool({"set_num_desktops", shown}) ||
            !QTest::qWaitFor([&] { return XdotoolOutput({"get_num_desktops"}) == shown; })) {
            return false;
        }
    }
    return true;
}

bool ShowAsUsersWindow(QWindow& window) {
    window.setTitle("Terminal");
    window.resize(300, 200);
    window.show();
    window.requestActivate();
    // Its activation is asked for once it is mapped: it must not come after the user's.
    return QTest::qWaitForWindowActive(&window);
}
