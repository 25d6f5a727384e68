// The language the desktop asks for reaches the menus: the test runs with the desktop's
// settings made German (LANGUAGE and LANG on Linux, the user's language under Wine) and
// expects the language in STOPWATCH_EXPECTED_LANGUAGE.

#include <QMenuBar>
#include <QTest>
#include <QTranslator>

#include "support/MainWindowRig.h"
#include "ui/InterfaceLanguage.h"

class DesktopLanguageTest final : public QObject {
    Q_OBJECT

private slots:
    void menusSpeakTheDesktopsLanguage() {
        const QString expected = qEnvironmentVariable("STOPWATCH_EXPECTED_LANGUAGE");
        QVERIFY2(!expected.isEmpty(), "STOPWATCH_EXPECTED_LANGUAGE names the language");
        const QStringList desktop = QLocale::system().uiLanguages();
        QVERIFY2(InstallLanguage(desktop) == expected, qPrintable(desktop.join(' ')));
        QTranslator catalogue;
        QVERIFY(catalogue.load(QStringLiteral(":/i18n/stopwatch_") + expected));

        MainWindowRig rig;
        const QList<QAction*> menus = rig.frmMain.menuBar()->actions();
        const char* const english[] = {"&Start/Pause", "S&napshot", "&View", "&Option", "&Help"};
        QCOMPARE(menus.size(), static_cast<qsizetype>(std::size(english)));
        for (qsizetype i = 0; i < menus.size(); ++i) {
            QCOMPARE(menus[i]->text(), catalogue.translate("TfrmMain", english[i]));
        }
        QVERIFY(menus[2]->text() != QStringLiteral("&View"));
        // The standard buttons, from Qt's own catalogue beside the program or in Qt's folder.
        QVERIFY(QCoreApplication::translate("QPlatformTheme", "&Yes") != QStringLiteral("&Yes"));
    }
};

QTEST_MAIN(DesktopLanguageTest)
#include "tst_DesktopLanguage.moc"
