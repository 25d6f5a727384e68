#include "screenshots/GuideScene.h"
#include "support/Child.h"

#include <QApplication>

#include "platform/PerformanceCounter.h"
#include "ui/clock/ufraClock.h"
#include "ui/controls/CommandImages.h"
#include "ui/controls/GlyphButton.h"
#include "ui/main/StatusPanelBar.h"

GuideScene::GuideScene(MainWindowRig& rig)
    : app_(rig.app), viewer_(rig.app.Viewer()), about_(rig.app.About()) {
    TfrmMain& main = rig.frmMain;
    // The guide shows what the program shows on Linux, whose counter counts nanoseconds; the
    // engine read the test counter's frequency when it was made.
    const std::int64_t frequency = SystemPerformanceCounter().QueryPerformanceFrequency();
    rig.counter.Frequency = frequency;
    app_.Engine().ReadPerfFrequency();
    rig.localClock.Value = 46'373.5869;  // 2026-12-17, 14:05:08
    app_.TickAboutClockOnce();
    main.DisplayHint(QString());
    for (int watch = 1; watch <= 3; ++watch) {
        main.FindPanel(QString("pnlWatch%1").arg(watch))->btnStart()->click();
    }
    for (int lap = 1; lap <= 3; ++lap) {
        rig.counter.Now += kLapMicroseconds * frequency / 1'000'000;
        for (int watch = 1; watch <= 3; ++watch) {
            main.FindPanel(QString("pnlWatch%1").arg(watch))->btnSnap()->click();
        }
    }
    main.FindPanel("pnlWatch2")->btnStop()->click();
    rig.counter.Now += 4 * frequency + frequency / 7;
    for (int watch : {1, 3}) {
        app_.Engine().RefreshWatch(watch, true, 0);
    }
    // Off screen there is no X11 handle; the guide shows what a desktop shows.
    Child<StatusPanelBar>(main, "stbMain")->SetPanelText(2, "132296[H000204C8]");
    app_.ttTimersTimer9(app_.Options().RefreshDivisor());
    viewer_.ShowSnapshots(1, true);
    about_.show();
    app_.ttTimersTimer9(app_.Options().RefreshDivisor());
    QApplication::processEvents();
}
