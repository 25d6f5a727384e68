// The session-bus service against the real main window on a bus of the test's own:
// calls come from another connection, or from stopwatch-send and gdbus as processes,
// and go through the bus daemon. Only main() differs from the program, so that the
// test can look at the watches, the panels and the viewer directly.

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Colors.h"
#include "engine/CommandTable.h"
#include "engine/tick/TThreadTimers.h"
#include "font/ReadoutFont.h"
#include "platform/ScriptingBus.h"
#include "snapshot/SnapshotLine.h"
#include "support/ClientRun.h"
#include "support/EmbeddedProgram.h"
#include "tests/support/Child.h"
#include "ui/clock/ufraClock.h"
#include "ui/controls/GlyphButton.h"
#include "ui/main/StatusPanelBar.h"
#include "ui/scripting/ScriptingNotice.h"
#include "ui/scripting/ScriptingService.h"
#include "ui/snapshot/TSnapshotMemo.h"

namespace {

constexpr int kCallLimitMs = 10000;

// Another program on the bus: a connection of its own, while this process turns its
// events so that the service in it can answer.
QDBusConnection Client() {
    return QDBusConnection::connectToBus(QDBusConnection::SessionBus, "script");
}

QDBusMessage Call(const QString& method, const QVariantList& args = {}) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        ScriptingBus::kServiceName, ScriptingBus::kObjectPath, ScriptingBus::kInterface, method);
    call.setArguments(args);
    QDBusPendingCallWatcher watcher(Client().asyncCall(call, kCallLimitMs));
    // An unfinished call reads as an error reply.
    (void)QTest::qWaitFor([&] { return watcher.isFinished(); }, kCallLimitMs);
    return watcher.reply();
}

bool Succeeds(const QString& method, const QVariantList& args = {}) {
    return Call(method, args).type() == QDBusMessage::ReplyMessage;
}

TfraClock* Panel(EmbeddedProgram& program, int watch) {
    return program.Main().FindPanel(QString("pnlWatch%1").arg(watch));
}

QTabWidget* Tabs(EmbeddedProgram& program) {
    return program.Viewer().findChild<QTabWidget*>("pgcTimers");
}

// What a command may change, without the times, which differ from run to run: per
// watch R running, P paused (holds time), S stopped; then its panel shown (+/-), its
// tick source on (t/-), its series count and the first characters of each line;
// then whether the viewer is shown, and its tab.
QString Shape(EmbeddedProgram& program) {
    QString shape;
    for (int n = 1; n <= kWatchCount; ++n) {
        const TWatchState& w = program.Watch(n);
        shape += w.Running ? 'R' : w.ElapsedCount != 0 ? 'P' : 'S';
        shape += program.App().Options().WatchShown(n) ? '+' : '-';
        shape += program.App().ttTimers().Enabled(n) ? 't' : '-';
        shape += QString::number(w.SnapshotCount);
        for (const std::string_view line : w.Snapshots) {
            shape += '[' + QString::fromStdString(std::string(line.substr(0, 11))) + ']';
        }
        shape += ' ';
    }
    return shape + (program.Viewer().isVisible() ? "viewer" : "hidden") + " tab " +
           QString::number(Tabs(program)->currentIndex());
}

// Odd watches running, even ones paused, each with one snapshot line; the viewer
// hidden on tab #5: every command leaves a trace here.
void SetUp(EmbeddedProgram& program) {
    for (int n = 1; n <= kWatchCount; ++n) {
        program.Main().FindAction(QString("actStartWatch%1").arg(n))->trigger();
    }
    QTest::qWait(5);
    for (int n = 2; n <= kWatchCount; n += 2) {
        program.Main().FindAction(QString("actStartWatch%1").arg(n))->trigger();
    }
    program.Main().FindMenuItem("WatchAll1")->trigger();
    program.Viewer().hide();
    Tabs(program)->setCurrentIndex(4);
}

// The counts field of a snapshot line: "(<counts>/<frequency>)".
std::int64_t Counts(std::string_view line) {
    const auto open = line.rfind('(');
    return std::stoll(std::string(line.substr(open + 1, line.rfind('/') - open - 1)));
}

}  // namespace

class ScriptingServiceTest final : public QObject {
    Q_OBJECT

public slots:
    void LineAdded(int watch, const QString& line) { heard_.emplace_back(watch, line); }

private slots:
    void initTestCase() {
        QVERIFY(fontFolder_.isValid());
        InstallReadoutFontIn(fontFolder_.path().toStdString() + "/");
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "run under dbus-run-session");
    }

    // The installed description of the interface names exactly the methods the service
    // answers, with their arguments, replies of the types a call gets, and the signal it sends.
    void descriptionNamesWhatTheServiceAnswers() {
        EmbeddedProgram program;
        ScriptingService service(program.Engine(), program.App().Commands(),
                                 program.App().Options());
        QCOMPARE(service.Publish(), QString());
        QStringList replies;
        QXmlStreamReader xml(service.introspect(ScriptingBus::kObjectPath));
        QStringList described;
        QStringList sent;
        QString member;
        QString in;
        QString out;
        while (!xml.atEnd()) {
            xml.readNext();
            const QStringView name = xml.name();
            if (xml.isStartElement() && (name == u"method" || name == u"signal")) {
                member = xml.attributes().value("name").toString();
                in.clear();
                out.clear();
            } else if (xml.isStartElement() && name == u"arg") {
                const bool reply = xml.attributes().value("direction") == u"out";
                (reply ? out : in) += xml.attributes().value("type").toString();
            } else if (xml.isEndElement() && name == u"method") {
                described << QString("%1(%2)").arg(member, in);
                if (!out.isEmpty()) {
                    replies << QString("%1(%2)%3").arg(member, in, out);
                }
            } else if (xml.isEndElement() && name == u"signal") {
                sent << QString("%1(%2)").arg(member, in);
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QStringList answered = ScriptingService::Methods();
        answered.sort();
        described.sort();
        QCOMPARE(described, answered);
        QCOMPARE(sent, QStringList{"SnapshotLineAdded(is)"});
        // Each method that answers with values, called on watch 1: the reply's types.
        QVERIFY(!replies.isEmpty());
        for (const QString& method : replies) {
            const QDBusMessage reply = Call(method.section('(', 0, 0), {1});
            QCOMPARE(method.section(')', 0, 0) + ')' + reply.signature(), method);
        }
    }

    // Each command of the command table by its bus method and by its client word, each
    // against what the user does for it, on programs set up alike; stopwatch-send --help
    // lists the word.
    void eachCommandDoesWhatTheUserDoes_data() {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<int>("watch");     // 0: the command takes none
        QTest::addColumn<QString>("user");  // a menu item, or the watch's stop or clear button
        // What the user does for a command, on a watch where it leaves a trace.
        const std::multimap<TCommand, std::pair<int, QString>> byUser = {
            {TCommand::Start, {2, "Watch21"}},  // a paused watch
            {TCommand::Pause, {3, "Watch31"}},  // a running one
            {TCommand::StartPause, {5, "Watch51"}},
            {TCommand::StartPause, {8, "Watch81"}},
            {TCommand::Stop, {7, "btnStop"}},
            {TCommand::StartAll, {0, "StartAll1"}},
            {TCommand::PauseAll, {0, "PauseAll1"}},
            {TCommand::StopAll, {0, "StopAll1"}},
            {TCommand::Snap, {3, "Watch32"}},
            {TCommand::SnapAll, {0, "WatchAll1"}},
            {TCommand::ShowSnapshotList, {0, "SnapshotList1"}},
            {TCommand::ClearSnapshots, {6, "btnClear"}},
            {TCommand::ClearAllSnapshots, {0, "ClearAllSnapshot1"}},
        };
        for (const TCommandRow& row : CommandRows()) {
            const QString method = QString::fromUtf8(row.busMethod);
            const auto [first, last] = byUser.equal_range(row.command);
            QVERIFY2(first != last, qPrintable("no user's way for " + method));
            for (auto each = first; each != last; ++each) {
                const auto& [watch, user] = each->second;
                QStringList words = QString::fromUtf8(row.clientWord).split(' ');
                if (row.takesWatch) {
                    words << QString::number(watch);
                }
                QTest::addRow("%s %s", qPrintable(method), qPrintable(user))
                    << method << words << watch << user;
            }
        }
    }
    void eachCommandDoesWhatTheUserDoes() {
        QFETCH(QString, method);
        QFETCH(QStringList, words);
        QFETCH(int, watch);
        QFETCH(QString, user);
        QString byBus;
        QString byClient;
        for (QString* shape : {&byBus, &byClient}) {
            EmbeddedProgram program;
            ScriptingService service(program.Engine(), program.App().Commands(),
                                     program.App().Options());
            QCOMPARE(service.Publish(), QString());
            SetUp(program);
            const QString before = Shape(program);
            if (shape == &byBus) {
                QVERIFY(Succeeds(method, watch == 0 ? QVariantList{} : QVariantList{watch}));
            } else {
                const ClientRun run = RunClient(words);
                QVERIFY2(run.finished && run.exitCode == 0 && run.err.isEmpty(),
                         qPrintable(words.join(' ') + ": " + run.err));
            }
            *shape = Shape(program);
            QVERIFY2(*shape != before, qPrintable(before));
        }
        EmbeddedProgram program;
        SetUp(program);
        if (user == "btnStop") {
            Panel(program, watch)->btnStop()->click();
        } else if (user == "btnClear") {
            Tabs(program)->setCurrentIndex(watch - 1);
            program.Viewer().findChild<QPushButton*>("btnClear")->click();
            Tabs(program)->setCurrentIndex(4);
        } else {
            program.Main().FindMenuItem(user)->trigger();
        }
        QCOMPARE(byBus, Shape(program));
        QCOMPARE(byClient, Shape(program));

        // Listed as "  word N   what it does", or without the N.
        QStringList entry = words;
        if (watch != 0) {
            entry.last() = "N";
        }
        const ClientRun help = RunClient({"--help"});
        QCOMPARE(help.exitCode, 0);
        const QRegularExpression listed(
            "^  " + QRegularExpression::escape(entry.join(' ')) + " {2,}\\S",
            QRegularExpression::MultilineOption);
        QVERIFY2(help.out.contains(listed), qPrintable(help.out));
    }

    // Start and Pause are exact: twice is once, by the bus and by stopwatch-send.
    void startAndPauseTwiceAreOnce() {
        EmbeddedProgram program;
        ScriptingService service(program.Engine(), program.App().Commands(),
                                 program.App().Options());
        QCOMPARE(service.Publish(), QString());
        for (int i = 0; i < 2; ++i) {
            QVERIFY(Succeeds("Start", {5}));
            QCOMPARE(RunClient({"start", "5"}).exitCode, 0);
            QVERIFY(program.Watch(5).Running);
            QVERIFY(program.App().ttTimers().Enabled(5));
            QVERIFY(program.App().Options().WatchShown(5));  // shown by the start
        }
        QVERIFY(program.RunUntilTimed(5));
        std::int64_t paused = 0;
        for (int i = 0; i < 2; ++i) {
            QVERIFY(Succeeds("Pause", {5}));
            QCOMPARE(RunClient({"pause", "5"}).exitCode, 0);
            QVERIFY(!program.Watch(5).Running);
            QVERIFY(!program.App().ttTimers().Enabled(5));
            if (i == 0) {
                paused = program.Watch(5).ElapsedCount;
            }
            QCOMPARE(program.Watch(5).ElapsedCount, paused);
        }
        QVERIFY(paused > 0);
        // Stop of a paused watch closes its series with the time it holds.
        QVERIFY(Succeeds("Stop", {5}));
        QCOMPARE(program.Lines(5).size(), 2U);
        QCOMPARE(Counts(program.Lines(5)[0]), paused);
        QVERIFY(program.Lines(5)[0].starts_with("STOP     = "));
    }

    // status and lines as scripts read them, against the panels, the engine and the
    // viewer: running 1, paused 2 with two lines, stopped 3, hidden 4 to 8.
    void statusAndLinesMatchWhatTheWindowsShow() {
        EmbeddedProgram program;
        ScriptingService service(program.Engine(), program.App().Commands(),
                                 program.App().Options());
        QCOMPARE(service.Publish(), QString());
        QCOMPARE(RunClient({"start", "1"}).exitCode, 0);
        QCOMPARE(RunClient({"start", "2"}).exitCode, 0);
        QCOMPARE(RunClient({"start", "3"}).exitCode, 0);
        QVERIFY(program.RunUntilTimed(2));
        QCOMPARE(RunClient({"pause", "2"}).exitCode, 0);
        QVERIFY(Succeeds("Snapshot", {2}));
        QVERIFY(Succeeds("Snapshot", {2}));
        QVERIFY(Succeeds("Stop", {3}));
        QVERIFY(Succeeds("ShowSnapshotList"));

        const ClientRun status = RunClient({"status"});
        QCOMPARE(status.exitCode, 0);
        const QStringList rows = status.out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(rows.size(), kWatchCount);
        const RegionalSeparators separators = ReadRegionalSeparators();
        // Starting a hidden watch shows its panel.
        const QStringList states = {"1 shown running",  "2 shown paused",   "3 shown stopped",
                                    "4 hidden stopped", "5 hidden stopped", "6 hidden stopped",
                                    "7 hidden stopped", "8 hidden stopped"};
        for (int n = 1; n <= kWatchCount; ++n) {
            const QStringList fields = rows[n - 1].split(' ');
            QCOMPARE(fields.size(), 5);
            QCOMPARE(fields.mid(0, 3).join(' '), states[n - 1]);
            // The panel agrees: its stop button and aqua seconds only while running.
            TfraClock* panel = Panel(program, n);
            QCOMPARE(panel->btnStop()->isEnabled() && panel->SSISegmentColor() == clAqua, n == 1);
        }
        // A paused watch reads as its snapshot line does.
        const QString line = QString::fromStdString(std::string(program.Lines(2).back()));
        const QString paused = rows[1];
        QVERIFY2(line.contains(" = " + paused.section(' ', 3, 3) + "[") &&
                     line.contains(" " + paused.section(' ', 4, 4) + "s]"),
                 qPrintable(paused + " | " + line));
        QCOMPARE(paused.section(' ', 3, 3),
                 QString::fromStdString(ElapsedTimeText(program.Watch(2).ElapsedCount,
                                                        program.Engine().PerfFrequency,
                                                        separators.TimeSeparator)));

        for (int n : {1, 2, 3}) {
            const ClientRun lines = RunClient({"lines", QString::number(n)});
            QCOMPARE(lines.exitCode, 0);
            const QString shown =
                program.Viewer().FindMemo(QString("memW%1").arg(n))->toPlainText();
            QCOMPARE(lines.out, shown.isEmpty() ? QString() : shown + '\n');
        }
        QCOMPARE(RunClient({"lines", "2"}).out.count('\n'), 2);
    }

    // The time read back is measured at the call, and agrees with a snapshot taken
    // right after it: the snapshot, measured at its own command, comes later by at most
    // the round trips between them.
    void elapsedAgreesWithTheSnapshotAfterIt() {
        EmbeddedProgram program;
        ScriptingService service(program.Engine(), program.App().Commands(),
                                 program.App().Options());
        QCOMPARE(service.Publish(), QString());
        QVERIFY(Succeeds("Start", {1}));
        QTest::qWait(50);
        const std::int64_t frequency = program.Engine().PerfFrequency;
        SystemPerformanceCounter counter;  // the program's own counter, in this process
        for (int round = 0; round < 5; ++round) {
            QElapsedTimer clock;
            clock.start();
            const std::int64_t before = counter.QueryPerformanceCounter();
            const QDBusMessage elapsed = Call("GetElapsed", {1});
            const std::int64_t after = counter.QueryPerformanceCounter();
            QVERIFY(Succeeds("Snapshot", {1}));
            const std::int64_t trips = clock.nsecsElapsed() * frequency / 1'000'000'000;
            QCOMPARE(elapsed.arguments().size(), 3);
            const std::int64_t read = elapsed.arguments()[0].toLongLong();
            // The reading behind it was taken while the call was on its way.
            const std::int64_t reading = program.Watch(1).StartCount + read;
            QVERIFY2(reading >= before && reading <= after,
                     qPrintable(QString("reading %1 outside the call, %2 to %3")
                                    .arg(reading)
                                    .arg(before)
                                    .arg(after)));
            QCOMPARE(elapsed.arguments()[2].toLongLong(), frequency);
            QCOMPARE(elapsed.arguments()[1].toDouble(),
                     static_cast<double>(static_cast<long double>(read) / frequency));
            const std::int64_t recorded = Counts(program.Lines(1).back());
            QVERIFY2(recorded > read && recorded - read <= trips,
                     qPrintable(QString("read %1, recorded %2, round trips %3 counts")
                                    .arg(read)
                                    .arg(recorded)
                                    .arg(trips)));
        }
        // Between ticks, as for a watch that nothing redraws: the time read back runs
        // on past the latest tick.
        program.App().ttTimers().SetEnabled(1, false);
        QTest::qWait(20);
        const std::int64_t latestTick = program.Watch(1).ElapsedCount;
        const std::int64_t before = counter.QueryPerformanceCounter();
        const std::int64_t read = Call("GetElapsed", {1}).arguments()[0].toLongLong();
        QVERIFY(read - latestTick >= before - (program.Watch(1).StartCount + latestTick));
        program.App().ttTimers().SetEnabled(1, true);

        // A paused watch reads exactly what its snapshot records.
        QVERIFY(Succeeds("Pause", {1}));
        const std::int64_t held = Call("GetElapsed", {1}).arguments()[0].toLongLong();
        QVERIFY(Succeeds("Snapshot", {1}));
        QCOMPARE(Counts(program.Lines(1).back()), held);
    }

    // Wrong arguments get an error that says why, and change nothing.
    void badArgumentsGetAClearError_data() {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QVariantList>("args");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("message");
        const QString invalid = QDBusError::errorString(QDBusError::InvalidArgs);
        const QString noWatch = "watches are numbered 1 to 8";
        QTest::newRow("watch 0") << "Start" << QVariantList{0} << invalid
                                 << "no watch 0: " + noWatch;
        QTest::newRow("watch 9") << "Snapshot" << QVariantList{9} << invalid << "no watch 9";
        QTest::newRow("negative") << "Stop" << QVariantList{-1} << invalid << "no watch -1";
        QTest::newRow("largest") << "GetElapsed" << QVariantList{2147483647} << invalid
                                 << "no watch 2147483647";
        QTest::newRow("text")
            << "Pause" << QVariantList{"3"} << invalid
            << "Pause takes a watch number (signature 'i'), not the signature 's'";
        QTest::newRow("unsigned") << "Toggle" << QVariantList{3U} << invalid
                                  << "not the signature 'u'";
        QTest::newRow("none") << "ClearSnapshots" << QVariantList{} << invalid
                              << "not the signature ''";
        QTest::newRow("extra") << "StopAll" << QVariantList{1} << invalid
                               << "StopAll takes no arguments";
        QTest::newRow("unknown") << "Reset" << QVariantList{1}
                                 << QDBusError::errorString(QDBusError::UnknownMethod)
                                 << "has no method Reset";
    }
    void badArgumentsGetAClearError() {
        QFETCH(QString, method);
        QFETCH(QVariantList, args);
        QFETCH(QString, error);
        QFETCH(QString, message);
        EmbeddedProgram program;
        ScriptingService service(program.Engine(), program.App().Commands(),
                                 program.App().Options());
        QCOMPARE(service.Publish(), QString());
        SetUp(program);
        const QString before = Shape(program);
        const QDBusMessage reply = Call(method, args);
        QCOMPARE(reply.type(), QDBusMessage::ErrorMessage);
        QCOMPARE(reply.errorName(), error);
        QVERIFY2(reply.errorMessage().contains(message), qPrintable(reply.errorMessage()));
        QCOMPARE(Shape(program), before);
    }

    // Every added line is announced, whatever added it, in order.
    void addedLinesAreSignalled() {
        EmbeddedProgram program;
        ScriptingService service(program.Engine(), program.App().Commands(),
                                 program.App().Options());
        QCOMPARE(service.Publish(), QString());
        heard_.clear();
        QVERIFY(Client().connect(ScriptingBus::kServiceName, ScriptingBus::kObjectPath,
                                 ScriptingBus::kInterface, "SnapshotLineAdded", this,
                                 SLOT(LineAdded(int, QString))));
        QVERIFY(Succeeds("Start", {4}));
        QVERIFY(program.RunUntilTimed(4));
        program.Main().FindMenuItem("Watch42")->trigger();  // the user's snapshot
        QVERIFY(Succeeds("Snapshot", {4}));
        QVERIFY(Succeeds("Snapshot", {6}));  // no time: no line
        QVERIFY(Succeeds("StopAll"));
        QTRY_COMPARE(heard_.size(), 4U);
        const auto& lines = program.Lines(4);
        QCOMPARE(lines.size(), 4U);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            QCOMPARE(heard_[i].first, 4);
            QCOMPARE(heard_[i].second, QString::fromStdString(std::string(lines[i])));
        }
        QVERIFY(Client().disconnect(ScriptingBus::kServiceName, ScriptingBus::kObjectPath,
                                    ScriptingBus::kInterface, "SnapshotLineAdded", this,
                                    SLOT(LineAdded(int, QString))));
    }

    // The plain tool of the README reaches the same service.
    void gdbusCallsIt() {
        EmbeddedProgram program;
        ScriptingService service(program.Engine(), program.App().Commands(),
                                 program.App().Options());
        QCOMPARE(service.Publish(), QString());
        QProcess gdbus;
        gdbus.start("gdbus", {"call", "--session", "--dest", ScriptingBus::kServiceName,
                              "--object-path", ScriptingBus::kObjectPath, "--method",
                              QString(ScriptingBus::kInterface) + ".IsShown", "1"});
        QVERIFY(QTest::qWaitFor([&] { return gdbus.state() == QProcess::NotRunning; }));
        QCOMPARE(gdbus.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(gdbus.readAllStandardOutput()), "(true,)\n");
    }

    // Another program holds the name: this one waits in the bus's queue, says so in the hint
    // panel (where the clock leaves it), and answers scripts as soon as the other lets go.
    void waitsForTheNameAndTakesItOver() {
        QDBusConnection other = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "other");
        QVERIFY(other.registerService(ScriptingBus::kServiceName));
        {
            EmbeddedProgram program;
            ScriptingService service(program.Engine(), program.App().Commands(),
                                     program.App().Options());
            PublishScripting(service, program.Main());
            QVERIFY(!service.HoldsName());
            const QString notice = "Scripts reach the other Stopwatch until it quits.";
            program.App().ttTimersTimer9(program.App().Options().RefreshDivisor());
            QCOMPARE(Child<StatusPanelBar>(program.Main(), "stbMain")->PanelText(0), notice);
            QVERIFY(!Succeeds("Start", {1}));  // the other program has no such object
            QVERIFY(!program.Watch(1).Running);

            QVERIFY(other.unregisterService(ScriptingBus::kServiceName));
            QTRY_VERIFY_WITH_TIMEOUT(service.HoldsName(), kCallLimitMs);
            QVERIFY(Succeeds("Start", {1}));
            QVERIFY(program.Watch(1).Running);
            program.App().ttTimersTimer9(program.App().Options().RefreshDivisor());
            QVERIFY2(
                Child<StatusPanelBar>(program.Main(), "stbMain")->PanelText(0).startsWith("Time: "),
                qPrintable(Child<StatusPanelBar>(program.Main(), "stbMain")->PanelText(0)));
        }
        QDBusConnection::disconnectFromBus("other");
    }

private:
    QTemporaryDir fontFolder_;
    std::vector<std::pair<int, QString>> heard_;
};

QTEST_MAIN(ScriptingServiceTest)
#include "ScriptingServiceTest.moc"
