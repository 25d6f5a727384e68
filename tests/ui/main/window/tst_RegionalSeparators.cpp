/*
 * Runs the main window once per locale row and compares two outputs with that row's separators:
 * the lines the engine stores when a watch stops, and the clock text in status panel 0. Each row
 * first proves its locale can be loaded, then exports it through LC_ALL, and only then builds the
 * window with the separators read from it. Snapshot lines are decoded strictly, so a separator cut
 * in the middle of its bytes fails the comparison.
 */
#include <QStringDecoder>
#include <QtTest>

#include <locale.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "support/Child.h"
#include "support/SnapshotListOf.h"
#include "ui/about/AboutFixture.h"
#include "ui/main/StatusPanelBar.h"

namespace {

// The text of a line that must be valid UTF-8; a null string when it is not.
QString Utf8Text(const std::string& line) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    // Decoding happens in the conversion to QString, so the text must be built before hasError()
    // is asked.
    const QString text = decoder(QByteArrayView(line.data(), static_cast<qsizetype>(line.size())));
    return decoder.hasError() ? QString() : text;
}

}  // namespace

// The main window under real locales (compiled by the test set-up into LOCPATH): the
// snapshot lines and the status-bar clock carry the locale's separators and stay text.
class RegionalSeparatorsTest final : public QObject {
    Q_OBJECT

private slots:
    // Runs after every row, also one that failed halfway, so no row inherits the locale of the one
    // before.
    void cleanup() { unsetenv("LC_ALL"); }

    void linesFollowTheLocale_data() {
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("decimal");

        QTest::newRow("C") << QByteArray("C") << ":"
                           << ".";
        QTest::newRow("en_US") << QByteArray("en_US.UTF-8") << ":"
                               << ".";
        QTest::newRow("de_DE") << QByteArray("de_DE.UTF-8") << ":"
                               << ",";
        QTest::newRow("fi_FI") << QByteArray("fi_FI.UTF-8") << "."
                               << ",";
        QTest::newRow("nb_NO: kl. %H.%M") << QByteArray("nb_NO.UTF-8") << "."
                                          << ",";
        QTest::newRow("fa_IR: %OH:%OM") << QByteArray("fa_IR.UTF-8") << ":"
                                        << ".";
        QTest::newRow("ja_JP: %H時%M分") << QByteArray("ja_JP.UTF-8") << ":"
                                         << ".";
        // U+066B takes two bytes in UTF-8, so this row fails if the separator is handled as a
        // single char.
        QTest::newRow("ps_AF: two-byte decimal")
            << QByteArray("ps_AF.UTF-8") << ":" << QString(QChar(0x066B));
    }

    void linesFollowTheLocale() {
        QFETCH(QByteArray, locale);
        QFETCH(QString, time);
        QFETCH(QString, decimal);
        // Only a probe: newlocale leaves the current locale alone, and the handle is freed at
        // once.
        locale_t loaded =
            newlocale(LC_ALL_MASK, locale.constData(), static_cast<locale_t>(nullptr));
        QVERIFY2(loaded != static_cast<locale_t>(nullptr),
                 qPrintable("locale not available (LOCPATH=" + qEnvironmentVariable("LOCPATH") +
                            "): " + locale));
        freelocale(loaded);
        setenv("LC_ALL", locale.constData(), 1);

        // What the program's start hands its main window.
        AboutFixture f(LeapDayAt(14, 5, 8, 250), ReadRegionalSeparators());
        WatchEngine& engine = f.app.Engine();
        engine.StartPause(1);
        f.rig.counter.Now += 37'234'567'893;  // 3723.4567893 s at 10 MHz
        engine.Stop(1);

        const Lines lines = LinesOf(engine.Snapshots(1));
        QCOMPARE(lines.size(), std::size_t{2});
        QCOMPARE(Utf8Text(lines[0]), "STOP     = 01" + time + "02" + time + "03.457[   3723" +
                                         decimal +
                                         "456789s]<+00.00.00.000000>(     37234567893/10000000)");
        QCOMPARE(Utf8Text(lines[1]), QStringLiteral("=========="));

        f.TickToDivisor(LeapDayAt(14, 5, 8, 250));
        QCOMPARE(Child<StatusPanelBar>(f.frmMain, "stbMain")->PanelText(0),
                 "Time: 14" + time + "05" + time + "08.250");
    }
};

QTEST_MAIN(RegionalSeparatorsTest)
#include "tst_RegionalSeparators.moc"
