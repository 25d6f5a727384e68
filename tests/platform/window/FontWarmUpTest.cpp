#include <fontconfig/fontconfig.h>

#include <QtTest>

#include <thread>

#include "platform/window/FontWarmUp.h"

// The font thread's hand-over: what it is given runs on it and is done once Finish returns;
// abandoned, as for a refused command line, it ends without more and gives the font
// library's data back, which the leak checker of the sanitizer build would report otherwise.
class FontWarmUpTest : public QObject {
    Q_OBJECT

private slots:
    void runsWhatItIsGivenOnItsOwnThreadBeforeFinishReturns() {
        TFontWarmUp fonts;
        fonts.WaitForConfiguration();
        std::thread::id ranOn;
        fonts.Continue([&ranOn] { ranOn = std::this_thread::get_id(); });
        fonts.Finish();
        QVERIFY(ranOn != std::thread::id());
        QVERIFY(ranOn != std::this_thread::get_id());
        FcFini();  // what Qt does as it goes
    }

    void abandonedEndsWithoutMoreAndGivesTheFontsBack() {
        TFontWarmUp fonts;
        fonts.Abandon();
        bool ran = false;
        fonts.Continue([&ran] { ran = true; });
        QVERIFY(!ran);
    }
};

QTEST_GUILESS_MAIN(FontWarmUpTest)
#include "FontWarmUpTest.moc"
