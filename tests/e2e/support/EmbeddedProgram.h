#pragma once

#include <QString>
#include <QtGlobal>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/LocalClock.h"
#include "platform/PerformanceCounter.h"
#include "ui/about/ufrmAbout.h"
#include "ui/main/ufrmMain.h"
#include "ui/snapshot/ufrmSnapshot.h"

// The program's three windows made as its start makes them, on the real time sources
// and the real window system: only main() itself differs. Nothing reaches the desktop
// beyond the windows: the quit question is answered No, and no web page opens.
class EmbeddedProgram final {
public:
    EmbeddedProgram();
    ~EmbeddedProgram() = default;
    Q_DISABLE_COPY_MOVE(EmbeddedProgram)

    TfrmMain& Main() { return frmMain_; }
    TfrmSnapshot& Viewer() { return frmSnapshot_; }
    WatchEngine& Engine() { return frmMain_.Engine(); }
    const TWatchState& Watch(int watch) { return Engine().Watch(watch); }
    const SnapshotList& Lines(int watch) { return Engine().Snapshots(watch); }

    // The handle text of status panel 2, as a user hands it to stopwatch-send.
    QString Handle() const { return frmMain_.HandleText(); }
    std::uint32_t WindowId() const { return static_cast<std::uint32_t>(frmMain_.winId()); }

    // Turns the event loop until a running watch has ticked; false if it never does.
    bool RunUntilTimed(int watch);

private:
    SystemPerformanceCounter counter_;
    SystemLocalClock localClock_;
    TfrmMain frmMain_;
    TfrmSnapshot frmSnapshot_;
    TfrmAbout frmAbout_;
};
