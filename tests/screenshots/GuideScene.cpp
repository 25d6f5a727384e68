#include "screenshots/GuideScene.h"

#include <QApplication>

#include "platform/PerformanceCounter.h"
#include "ui/clock/ufraClock.h"
#include "ui/controls/CommandImages.h"
#include "ui/controls/GlyphButton.h"
#include "ui/main/StatusPanelBar.h"

GuideScene::GuideScene(MainWindowRig& rig)
    : main_(rig.frmMain),
      viewer_(main_.Engine(), &main_,
              QIcon(CommandImage(static_cast<int>(TCommandImage::StartWatch), kSmallImageSize))),
      about_(main_) {
    // The guide shows what the program shows on Linux, whose counter counts nanoseconds; the
    // window read the test counter's frequency when it was made.
    const std::int64_t frequency = SystemPerformanceCounter().QueryPerformanceFrequency();
    rig.counter.Frequency = frequency;
    main_.Engine().ReadPerfFrequency();
    main_.AttachWindows(&viewer_, &about_);
    rig.localClock.Value = 46'373.5869;  // 2026-12-17, 14:05:08
    about_.FormCreate();
    main_.DisplayHint(QString());
    for (int watch = 1; watch <= 3; ++watch) {
        main_.btnStartClick(main_.FindPanel(QString("pnlWatch%1").arg(watch))->btnStart());
    }
    for (int lap = 1; lap <= 3; ++lap) {
        rig.counter.Now += kLapMicroseconds * frequency / 1'000'000;
        for (int watch = 1; watch <= 3; ++watch) {
            main_.btnSnapClick(main_.FindPanel(QString("pnlWatch%1").arg(watch))->btnSnap());
        }
    }
    main_.btnStopClick(main_.FindPanel("pnlWatch2")->btnStop());
    rig.counter.Now += 4 * frequency + frequency / 7;
    for (int watch : {1, 3}) {
        main_.Engine().RefreshWatch(watch, true, 0);
    }
    // Off screen there is no X11 handle; the guide shows what a desktop shows.
    main_.stbMain()->SetPanelText(2, "132296[H000204C8]");
    main_.ttTimersTimer9(nullptr, main_.RefreshDivisor());
    viewer_.ShowSnapshots(1, true);
    about_.show();
    main_.ttTimersTimer9(nullptr, main_.RefreshDivisor());
    QApplication::processEvents();
}

GuideScene::~GuideScene() {
    main_.AttachWindows(nullptr, nullptr);
}
