#pragma once

#include <QMessageBox>

#include <functional>
#include <string>

#include "engine/tick/TThreadTimers.h"
#include "platform/LocalClock.h"
#include "support/FakeCounter.h"
#include "support/FakeLocalClock.h"
#include "ui/about/ufrmAbout.h"
#include "ui/main/ufrmMain.h"

// A main window whose quit question is answered No and whose desktop calls do nothing.
inline TfrmMainDependencies TestDependencies(FakeCounter& counter, FakeLocalClock& clock,
                                             RegionalSeparators separators = {}) {
    return {counter,
            clock,
            std::move(separators),
            [](QWidget*) { return QMessageBox::No; },
            [](const std::string&, const std::function<void(bool)>&) {},
            [](QWidget*) {}};
}

// The main window and its About box as start-up wires them, with the local time in the
// test's hand. Tick source 9's worker is switched off: the test ticks by calling the
// handler, so every tick is counted.
struct AboutFixture {
    explicit AboutFixture(double now, RegionalSeparators separators = {})
        : frmMain(TfrmMainDependencies{
              counter, clock, std::move(separators), [](QWidget*) { return QMessageBox::No; },
              [](const std::string&, const std::function<void(bool)>&) {}, [](QWidget*) {}}),
          frmAbout(frmMain) {
        frmMain.ttTimers().SetEnabled(9, false);
        clock.Value = now;
        frmMain.AttachWindows(nullptr, &frmAbout);
        frmAbout.FormCreate();
    }

    void Tick(double now) {
        clock.Value = now;
        frmMain.ttTimersTimer9(nullptr, 1);
    }

    // Ticks at `now` until a divisor tick has run.
    void TickToDivisor(double now) {
        do {
            Tick(now);
        } while (frmMain.ClockTickCount % frmMain.RefreshDivisor() != 0);
    }

    FakeCounter counter;
    FakeLocalClock clock;
    TfrmMain frmMain;
    TfrmAbout frmAbout;
};

// 29 February 2008 (a Friday in ISO week 9) at the given time.
inline double LeapDayAt(int hour, int minute, int second, int msec) {
    return EncodeDateTime(2008, 2, 29, hour, minute, second, msec);
}
