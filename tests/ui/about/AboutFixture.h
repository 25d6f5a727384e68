#pragma once

#include "app/Application.h"
#include "engine/tick/TThreadTimers.h"
#include "platform/LocalClock.h"
#include "support/MainWindowRig.h"
#include "ui/about/ufrmAbout.h"
#include "ui/main/ufrmMain.h"

// The program with its About box, the local time in the test's hand from the start. Tick
// source 9's worker is switched off: the test ticks by calling the handler, so every tick
// is counted.
struct AboutFixture {
    explicit AboutFixture(double now, RegionalSeparators separators = {})
        : rig(std::move(separators), now) {
        app.ttTimers().SetEnabled(Application::kClockSource, false);
    }

    void Tick(double now) {
        clock.Value = now;
        app.ttTimersTimer9(1);
    }

    // Ticks at `now` until a divisor tick has run.
    void TickToDivisor(double now) {
        do {
            Tick(now);
        } while (app.ClockTickCount() % app.Options().RefreshDivisor() != 0);
    }

    MainWindowRig rig;
    Application& app = rig.app;
    TfrmMain& frmMain = rig.frmMain;
    TfrmAbout& frmAbout = app.About();
    FakeLocalClock& clock = rig.localClock;
};

// 29 February 2008 (a Friday in ISO week 9) at the given time.
inline double LeapDayAt(int hour, int minute, int second, int msec) {
    return EncodeDateTime(2008, 2, 29, hour, minute, second, msec);
}
