// The guide's pictures show what the program shows on Linux: the snapshot lines in the
// scene they are taken of are the program's own lines at the Linux counter's frequency,
// and its first is the example line that the guide prints.
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "font/ReadoutFont.h"
#include "platform/PerformanceCounter.h"
#include "screenshots/GuideScene.h"
#include "snapshot/SnapshotLine.h"

namespace {

// The example line of the guide's snapshot section, with its entities read.
QString GuideExampleLine() {
    QFile guide(STOPWATCH_GUIDE_SOURCE);
    if (!guide.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QRegularExpression example(R"(<pre>( +1 = [^<]*&lt;[^<]*&gt;[^<]*)</pre>)");
    QString line = example.match(QString::fromUtf8(guide.readAll())).captured(1);
    return line.replace("&lt;", "<").replace("&gt;", ">");
}

}  // namespace

class GuideSceneTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InstallReadoutFontIn(fontFolder_.path().toStdString() + "/"); }

    void linesAreTheProgramsAtTheLinuxFrequency() {
        MainWindowRig rig;
        GuideScene scene(rig);
        const std::int64_t frequency = SystemPerformanceCounter().QueryPerformanceFrequency();
        QCOMPARE(frequency,
                 std::int64_t{1'000'000'000});  // what Linux's counter counts: nanoseconds
        const std::int64_t lap = GuideScene::kLapMicroseconds * frequency / 1'000'000;
        const std::string first = SnapshotLine(1, false, lap, 0, frequency, RegionalSeparators{});
        const SnapshotList& lines = rig.app.Engine().Snapshots(1);
        QVERIFY(!lines.empty());
        QCOMPARE(std::string(lines[0]), first);
        QCOMPARE(QString::fromStdString(first), GuideExampleLine());

        const QString counts = QString("/%1)").arg(frequency);
        for (int watch = 1; watch <= 3; ++watch) {
            for (const std::string_view line : rig.app.Engine().Snapshots(watch)) {
                const QString text = QString::fromStdString(std::string(line));
                QVERIFY2(text.endsWith(counts) || line == kSeparatorLine, qPrintable(text));
            }
        }
    }

private:
    QTemporaryDir fontFolder_;
};

QTEST_MAIN(GuideSceneTest)
#include "GuideSceneTest.moc"
