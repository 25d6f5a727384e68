// What scripts read stays the same in every language of the windows and of the client:
// the snapshot line, stopwatch-send's status lines and the lines it reads back are byte for
// byte those of the English program and client, with the time sources and the regional
// settings held the same. What the client says to people follows LANGUAGE.

#include <QTest>
#include <string>

#include "support/ClientRun.h"
#include "support/MainWindowRig.h"
#include "tools/ClientCatalogue.h"
#include "tools/ClientText.h"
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

// The client's language, as a desktop sets it; the windows' language is installed apart.
void SetClientEnvironment(const QString& language) {
    qputenv("LANGUAGE", language.toUtf8());
}

// The usage text of the client's catalogue for `language`.
QString UsageIn(const QString& language) {
    for (const ClientCatalogue& catalogue : kClientCatalogues) {
        if (catalogue.language != language.toStdString()) {
            continue;
        }
        for (const ClientTranslation& entry : catalogue.translations) {
            if (entry.source.starts_with("Usage: stopwatch-send")) {
                return QString::fromStdString(Format(entry.translation, {STOPWATCH_APP_ID}));
            }
        }
    }
    return {};
}

}  // namespace

class DataUnderLanguagesTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        InstallLanguage({QStringLiteral("C")});
        SetClientEnvironment(QStringLiteral("en"));
        english_ = DataOfOneSession();
        version_ = RunClient({"--version"}).out;
        QVERIFY2(version_.startsWith(QStringLiteral("stopwatch-send ")), qPrintable(version_));
        // The session did what it says: a line was taken and read back twice.
        QVERIFY2(english_.count(QStringLiteral(" -> 0\n")) == 5, qPrintable(english_));
        QVERIFY2(english_.count(QStringLiteral("12345678901/10000000)")) == 2,
                 qPrintable(english_));
    }

    void cleanupTestCase() {
        InstallLanguage({QStringLiteral("C")});
        UseClientLanguage("");
    }

    void sameBytesInEveryLanguage_data() {
        QTest::addColumn<QString>("language");
        for (const QString& language : ShippedLanguages()) {
            QTest::newRow(qPrintable(language)) << language;
        }
    }
    void sameBytesInEveryLanguage() {
        QFETCH(QString, language);
        QCOMPARE(InstallLanguage({QString(language).replace('_', '-')}), language);
        SetClientEnvironment(language);
        QCOMPARE(DataOfOneSession(), english_);
        QCOMPARE(RunClient({"--version"}).out, version_);
    }

    // Usage, a wrong argument (exit 2) and a failure (exit 1: nothing on the bus holds the
    // name) in the language of LANGUAGE, as its catalogue has them.
    void peopleReadTheirLanguage_data() { sameBytesInEveryLanguage_data(); }
    void peopleReadTheirLanguage() {
        QFETCH(QString, language);
        SetClientEnvironment(language);
        UseClientLanguage(language.toStdString());
        const ClientRun help = RunClient({"--help"});
        QCOMPARE(help.exitCode, 0);
        QVERIFY(!UsageIn(language).isEmpty());
        QCOMPARE(help.out, UsageIn(language));

        const ClientRun wrong = RunClient({"launch"});
        QCOMPARE(wrong.exitCode, 2);
        const std::string reason = Format(Tr("unknown command '%1'"), {"launch"});
        QCOMPARE(wrong.err, QString::fromStdString("stopwatch-send: " +
                                                   Format(Tr("%1 (see --help)"), {reason}) + "\n"));
        QVERIFY(!wrong.err.contains(QStringLiteral("unknown command")));

        const ClientRun failed = RunClient({"lines", "1"});
        QCOMPARE(failed.exitCode, 1);
        QCOMPARE(failed.out, QString());
        QCOMPARE(failed.err, QString::fromStdString(
                                 "stopwatch-send: " +
                                 Format(Tr("no Stopwatch on the session bus (nothing holds %1)"),
                                        {STOPWATCH_APP_ID}) +
                                 "\n"));
    }

private:
    QString english_;
    QString version_;
};

QTEST_MAIN(DataUnderLanguagesTest)
#include "DataUnderLanguagesTest.moc"
