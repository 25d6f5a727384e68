// What scripts read stays the same in every language of the windows: the snapshot line,
// stopwatch-send's status lines and the lines it reads back are byte for byte those of
// the English program, with the time sources and the regional settings held the same.

#include <QTest>
#include <string>

#include "support/ClientRun.h"
#include "support/MainWindowRig.h"
#include "ui/InterfaceLanguage.h"
#include "ui/scripting/ScriptingService.h"
#include "ui/snapshot/ufrmSnapshot.h"

namespace {

// Watch 1 started, a snapshot after 1,234.5678901 s, paused a little later: what status,
// lines and the snapshot list then hold.
QString DataOfOneSession() {
    MainWindowRig rig;
    rig.counter.Frequency = 10'000'000;
    rig.counter.Now = 5'000'000;
    // 29 February 2008, 14:05:08.250: the snapshot line carries the local date-time.
    rig.localClock.Value = 39'507.587'595'486'111;
    ScriptingService service(rig.app.Engine(), rig.app.Commands(), rig.app.Options());
    if (const QString failure = service.Publish(); !failure.isEmpty()) {
        return failure;
    }
    QString data;
    const auto client = [&data](const QStringList& words) {
        const ClientRun run = RunClient(words);
        data +=
            QStringLiteral("$ %1 -> %2\n%3").arg(words.join(' ')).arg(run.exitCode).arg(run.out);
    };
    client({"start", "1"});
    rig.counter.Now += 12'345'678'901;
    client({"snap", "1"});
    rig.counter.Now += 1'000;
    client({"pause", "1"});
    client({"status"});
    client({"lines", "1"});
    for (const std::string_view line : rig.app.Engine().Snapshots(1)) {
        data += QString::fromStdString(std::string(line)) + '\n';
    }
    return data;
}

}  // namespace

class DataUnderLanguagesTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        InstallLanguage({QStringLiteral("C")});
        english_ = DataOfOneSession();
        // The session did what it says: a line was taken and read back twice.
        QVERIFY2(english_.count(QStringLiteral(" -> 0\n")) == 5, qPrintable(english_));
        QVERIFY2(english_.count(QStringLiteral("12345678901/10000000)")) == 2,
                 qPrintable(english_));
    }

    void cleanupTestCase() { InstallLanguage({QStringLiteral("C")}); }

    void sameBytesInEveryLanguage_data() {
        QTest::addColumn<QString>("language");
        for (const QString& language : ShippedLanguages()) {
            QTest::newRow(qPrintable(language)) << language;
        }
    }
    void sameBytesInEveryLanguage() {
        QFETCH(QString, language);
        QCOMPARE(InstallLanguage({QString(language).replace('_', '-')}), language);
        QCOMPARE(DataOfOneSession(), english_);
    }

private:
    QString english_;
};

QTEST_MAIN(DataUnderLanguagesTest)
#include "DataUnderLanguagesTest.moc"
