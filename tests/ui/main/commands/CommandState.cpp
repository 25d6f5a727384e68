/*
 * Builds a main window with a known mix of running, paused and snapped watches, and reads it back
 * as text pairs. The constructor drives the engine while moving the rig's counter by hand. State()
 * gathers its values from the engine, the widgets, the options and the pages recorded by the rig,
 * and With() edits such a reading into an expected one. A test therefore calls With() before it
 * runs a command and State() after it.
 */
#include "tests/ui/main/commands/CommandState.h"

#include <QAction>
#include <QFileInfo>
#include <QIcon>
#include <QStringList>
#include <QUrl>

#include "engine/tick/TThreadTimers.h"
#include "support/Child.h"
#include "ui/about/ufrmAbout.h"
#include "ui/clock/ufraClock.h"
#include "ui/controls/LedMatrix.h"
#include "ui/main/StatusPanelBar.h"
#include "ui/snapshot/ufrmSnapshot.h"

namespace {

const char* const kHelpPath =
    "/products/stopwatch/"
    "stopwatch_high_performance_multi_thread_group_task_programable_windows_help.htm";
const char* const kHomePath =
    "/products/stopwatch/"
    "stopwatch_high_performance_multi_thread_group_task_programable_windows.htm";

// The size of a string literal counts its terminator, so 1 means an empty host.
constexpr bool kNoWebHost = sizeof(STOPWATCH_WEB_HOST) == 1;

// Shortens the known addresses to the names used in test rows. An address that matches none comes
// back in full, so a failed comparison shows what was opened.
QString PageName(const std::string& url) {
    if (kNoWebHost) {
        const QUrl page(QString::fromStdString(url));
        if (page.isLocalFile() && page.fileName() == "guide.html" &&
            QFileInfo(page.toLocalFile()).isFile()) {
            return "guide";
        }
    }
    if (url == std::string(STOPWATCH_WEB_HOST) + kHelpPath) {
        return "help";
    }
    if (url == std::string(STOPWATCH_WEB_HOST) + kHomePath) {
        return "home";
    }
    return QString::fromStdString(url);
}

QString Flag(bool on) {
    return on ? "1" : "0";
}

}  // namespace

const char* const kHelpPage = kNoWebHost ? "guide" : "help";
const char* const kHomePage = kNoWebHost ? "guide" : "home";

CommandStage::CommandStage() {
    Application& app = rig_.app;
    for (int n = 2; n <= kWatchCount; ++n) {
        app.Options().SetWatchShown(n, true);
    }
    // Set up without the viewer, so that it shows nothing yet.
    app.Options().SetAutoShowSnapList(false);
    for (int n = 1; n <= kWatchCount; ++n) {
        app.Engine().StartPause(n);
    }
    // The counter moves on while all watches still run, so the ones paused below have time on them
    // too.
    rig_.counter.Now += 5 * rig_.counter.Frequency;
    for (int n = 1; n <= kWatchCount; ++n) {
        app.Engine().RefreshWatch(n, false, 1);
    }
    for (int n = 5; n <= kWatchCount; ++n) {
        app.Engine().StartPause(n);
    }
    app.Engine().Snap(8);
    app.Options().SetAutoShowSnapList(true);
    app.Show();
    app.MainWindow().activateWindow();
}

CommandStage::~CommandStage() = default;

CommandState CommandStage::State() {
    TfrmMain& w = rig_.frmMain;
    Application& app = rig_.app;
    QString run;
    QString snaps;
    QString shown;
    for (int n = 1; n <= kWatchCount; ++n) {
        run += Flag(app.Engine().Watch(n).Running);
        snaps += QString::number(app.Engine().Snapshots(n).size());
        shown += Flag(Child<TLedMatrix>(w, "lmClocks")->Active(0, n - 1));
    }
    QStringList pages;
    for (const std::string& url : rig_.openedPages) {
        pages << PageName(url);
    }
    return {{"run", run},
            {"snaps", snaps},
            {"shown", shown},
            {"toolbar", Flag(!Child<QWidget>(w, "tbMain")->isHidden())},
            {"statusbar", Flag(!Child<QWidget>(w, "stbMain")->isHidden())},
            {"autoshow", Flag(w.FindAction("actAutoShowSnapList")->isChecked())},
            {"global", Flag(w.FindAction("actGlobalShortcuts")->isChecked())},
            {"divisor", QString::number(app.Options().RefreshDivisor())},
            {"alpha", w.property("AlphaBlendValue").toString()},
            {"priority", QString::number(static_cast<int>(app.ttTimers().ThreadPriority()))},
            {"pages", pages.join(',')},
            {"quit", QString::number(rig_.quitQuestions)},
            {"about", Flag(app.About().isVisible())},
            {"viewer", Flag(app.Viewer().isVisible())}};
}

// Starts from the state at the time of the call, so it has to run before the command under test.
// An empty string changes nothing, and of two pairs with the same key the later one wins.
CommandState CommandStage::With(const QString& changes) {
    CommandState state = State();
    for (const QString& change : changes.split(' ', Qt::SkipEmptyParts)) {
        const QStringList pair = change.split('=');
        if (pair.size() != 2 || !state.contains(pair[0])) {
            // A misspelt key ends the program here instead of adding a pair that State() never
            // returns.
            qFatal("no such state: %s", qPrintable(change));
        }
        state[pair[0]] = pair[1];
    }
    return state;
}
