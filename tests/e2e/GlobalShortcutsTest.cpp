// Global shortcuts on a real X server: keys typed while another program has the keyboard,
// under a window manager (openbox); a key that another client holds first; the lock keys;
// the keys given back when the option is turned off.

#include <QKeySequence>
#include <QTest>
#include <QWindow>
#include <chrono>
#include <thread>

#include "support/ClientRun.h"
#include "support/EmbeddedProgram.h"
#include "support/RecordedTime.h"
#include "support/RunningProgram.h"
#include "support/WindowManager.h"
#include "support/Xdotool.h"
#include "tests/support/Child.h"
#include "ui/InterfaceLanguage.h"
#include "ui/main/StatusPanelBar.h"

// Last: Xlib's macros (Status, None, Bool) would break Qt's headers.
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// Room for rounding where the test's clock and the program's counter are compared.
constexpr Seconds kRounding{0.000001};

// Another X client that holds Ctrl+Shift+<key> (with no lock on) before the program asks
// for it, as a desktop's own shortcut would.
class KeyHolder final {
public:
    explicit KeyHolder(KeySym key) : display_(XOpenDisplay(nullptr)) {
        if (display_ == nullptr) {
            return;
        }
        keycode_ = XKeysymToKeycode(display_, key);
        XGrabKey(display_, keycode_, ControlMask | ShiftMask, DefaultRootWindow(display_), False,
                 GrabModeAsync, GrabModeAsync);
        XSync(display_, False);
    }
    ~KeyHolder() {
        if (display_ != nullptr) {
            XCloseDisplay(display_);
        }
    }
    Q_DISABLE_COPY_MOVE(KeyHolder)

    // Whether a press of the held key has come to this client.
    bool Pressed() {
        while (display_ != nullptr && XPending(display_) > 0) {
            XEvent event;
            XNextEvent(display_, &event);
            pressed_ = pressed_ || (event.type == KeyPress && event.xkey.keycode == keycode_);
        }
        return pressed_;
    }

private:
    Display* display_;
    KeyCode keycode_ = 0;
    bool pressed_ = false;
};

int grabRefusals = 0;

int CountRefusal(Display*, XErrorEvent* error) {
    if (error->error_code == BadAccess) {
        ++grabRefusals;
    }
    return 0;
}

// Whether another client can take Ctrl+Shift+<key> with each lock combination now: not
// while the program holds it. Gives what it took back at once.
bool FreeForOthers(KeySym key) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return false;
    }
    const auto previous = XSetErrorHandler(CountRefusal);
    grabRefusals = 0;
    const KeyCode keycode = XKeysymToKeycode(display, key);
    for (const unsigned locks :
         {0U, unsigned{LockMask}, unsigned{Mod2Mask}, unsigned{LockMask | Mod2Mask}}) {
        XGrabKey(display, keycode, ControlMask | ShiftMask | locks, DefaultRootWindow(display),
                 False, GrabModeAsync, GrabModeAsync);
    }
    XSync(display, False);
    const bool free = grabRefusals == 0;
    XSetErrorHandler(previous);
    XCloseDisplay(display);
    return free;
}

bool Press(const QString& keys) {
    return Xdotool({"key", keys});
}

// Every event sent to the program before this has been handled when it returns: the
// command message comes after them through the same X connection. Code 9 runs nothing.
bool Handled(const RunningProgram& program) {
    return RunClient({"--window", QString::number(program.WindowId()), "9"}).exitCode == 0;
}

// Read over the session bus, from the one program on this test's bus: watch n's lines, and
// its status line, e.g. "1 shown running 00:00:01.250 1.250000".
QString Lines(int watch) {
    return RunClient({"lines", QString::number(watch)}).out;
}

QString WatchStatus(int watch) {
    return RunClient({"status"}).out.split('\n').value(watch - 1);
}

}  // namespace

class GlobalShortcutsTest final : public QObject {
    Q_OBJECT

private slots:
    // The program's own language, English, for the cases that read its texts.
    void cleanup() { InstallLanguage({QStringLiteral("C")}); }

    void keysFromAnotherProgram_data() {
        QTest::addColumn<bool>("on");
        QTest::newRow("--global-shortcuts") << true;
        QTest::newRow("off") << false;
    }

    // The program started with the option or without; the user types the start and the
    // snapshot key of watch 1 in another program's window.
    void keysFromAnotherProgram() {
        QFETCH(bool, on);
        RunningProgram program(false, QProcessEnvironment::systemEnvironment(),
                               on ? QStringList{"--global-shortcuts"} : QStringList{});
        QVERIFY(program.Ready());
        WindowManager windowManager;
        QVERIFY(windowManager.Running());
        QWindow terminal;
        QVERIFY(ShowAsUsersWindow(terminal));
        const QString user = QString::number(terminal.winId());
        QTRY_COMPARE(ActiveWindow(), user);

        const Clock::time_point beforeStart = Clock::now();
        QVERIFY(Press("ctrl+shift+F1"));
        QVERIFY(Handled(program));
        const Clock::time_point afterStart = Clock::now();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const Clock::time_point beforeSnap = Clock::now();
        QVERIFY(Press("ctrl+shift+1"));
        QVERIFY(Handled(program));
        const Clock::time_point afterSnap = Clock::now();

        const QString lines = Lines(1);
        if (!on) {
            QVERIFY2(WatchStatus(1).startsWith("1 shown stopped "), qPrintable(WatchStatus(1)));
            QCOMPARE(lines, QString());
            return;
        }
        QVERIFY2(WatchStatus(1).startsWith("1 shown running "), qPrintable(WatchStatus(1)));
        const QStringList recorded = lines.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(recorded.size(), 1);
        // The start and the snapshot each read the counter between their key's send and
        // the moment the program had handled it.
        const Seconds elapsed = RecordedTime(recorded[0]);
        QVERIFY2(elapsed >= Seconds(beforeSnap - afterStart) - kRounding &&
                     elapsed <= Seconds(afterSnap - beforeStart) + kRounding,
                 qPrintable(QString("%1 not within %2 … %3 s")
                                .arg(recorded[0])
                                .arg(Seconds(beforeSnap - afterStart).count(), 0, 'f', 6)
                                .arg(Seconds(afterSnap - beforeStart).count(), 0, 'f', 6)));
        // The snapshot showed the viewer and raised the windows; the keyboard stayed.
        QVERIFY(WindowManagerCaughtUp());
        QCOMPARE(ActiveWindow(), user);
    }

    // Ctrl+Shift+F3 is another client's: the program says so and the other keys work; with
    // Caps Lock and Num Lock on as well.
    void aKeyHeldByAnotherClient() {
        KeyHolder holder(XK_F3);
        EmbeddedProgram program;
        QVERIFY(QTest::qWaitForWindowExposed(&program.Main()));
        program.App().Options().SetGlobalShortcuts(true);
        const QString said = Child<StatusPanelBar>(program.Main(), "stbMain")->PanelText(0);
        QVERIFY2(said.count("Ctrl+Shift+F3") == 1 && !said.contains("Ctrl+Shift+F2"),
                 qPrintable(said));

        QVERIFY(Press("ctrl+shift+F3"));
        QTRY_VERIFY(holder.Pressed());
        // Each lock in turn, then both; the keys work under every combination.
        for (const char* lock : {"", "Caps_Lock", "Num_Lock", "Caps_Lock"}) {
            if (*lock != '\0') {
                QVERIFY(Press(lock));
            }
            const bool wasRunning = program.Watch(2).Running;
            QVERIFY(Press("ctrl+shift+F2"));
            QTRY_COMPARE(program.Watch(2).Running, !wasRunning);
        }
        QVERIFY(Press("Num_Lock"));  // both off again
        QVERIFY(!program.Watch(3).Running);
    }

    // The held key is named in the words the menus use for keys in the user's language: in
    // German, Qt's own catalogue writes Ctrl and Shift as Strg and Umschalt.
    void aHeldKeyIsNamedAsTheMenusNameKeys() {
        QCOMPARE(InstallLanguage({QStringLiteral("de")}), QStringLiteral("de"));
        KeyHolder holder(XK_F3);
        EmbeddedProgram program;
        QVERIFY(QTest::qWaitForWindowExposed(&program.Main()));
        const QString snapOne =
            program.Main().FindMenuItem("Watch12")->shortcut().toString(QKeySequence::NativeText);
        const QString heldKey =
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F3).toString(QKeySequence::NativeText);
        QVERIFY2(snapOne.startsWith("Strg+") && heldKey.startsWith("Strg+"),
                 qPrintable(snapOne + ' ' + heldKey));
        program.App().Options().SetGlobalShortcuts(true);
        const QString said = Child<StatusPanelBar>(program.Main(), "stbMain")->PanelText(0);
        QVERIFY2(said.contains(heldKey) && !said.contains("Ctrl"), qPrintable(said));
    }

    // Turned off, the keys are free for other clients and do nothing here.
    void turnedOffTheKeysGoBack() {
        EmbeddedProgram program;
        QVERIFY(QTest::qWaitForWindowExposed(&program.Main()));
        QVERIFY(FreeForOthers(XK_F5));
        program.App().Options().SetGlobalShortcuts(true);
        QVERIFY(!FreeForOthers(XK_F5));
        QVERIFY(!FreeForOthers(XK_0));
        program.Main().FindMenuItem("GlobalShortcuts1")->trigger();
        QVERIFY(FreeForOthers(XK_F5));
        QVERIFY(FreeForOthers(XK_0));
    }
};

QTEST_MAIN(GlobalShortcutsTest)
#include "GlobalShortcutsTest.moc"
