#pragma once

#include <QString>
#include <QtGlobal>
#include <cstdint>
#include <string>
#include <vector>

#include "app/Application.h"
#include "platform/LocalClock.h"
#include "platform/PerformanceCounter.h"
#include "ui/about/ufrmAbout.h"
#include "ui/main/ufrmMain.h"
#include "ui/snapshot/ufrmSnapshot.h"

// The program made as its start makes it, on the real time sources and the real window
// system: only main() itself differs. Nothing reaches the desktop beyond the windows: the
// quit question is answered No, and no web page opens.
class EmbeddedProgram final {
public:
    EmbeddedProgram();
    ~EmbeddedProgram() = default;
    Q_DISABLE_COPY_MOVE(EmbeddedProgram)

    Application& App() { return app_; }
    TfrmMain& Main() { return app_.MainWindow(); }
    TfrmSnapshot& Viewer() { return app_.Viewer(); }
    WatchEngine& Engine() { return app_.Engine(); }
    const TWatchState& Watch(int watch) { return Engine().Watch(watch); }
    const SnapshotList& Lines(int watch) { return Engine().Snapshots(watch); }

    // The handle text of status panel 2, as a user hands it to stopwatch-send.
    QString Handle() { return Main().HandleText(); }
    std::uint32_t WindowId() { return static_cast<std::uint32_t>(Main().winId()); }

    // Turns the event loop until a running watch has ticked; false if it never does.
    bool RunUntilTimed(int watch);

private:
    SystemPerformanceCounter counter_;
    SystemLocalClock localClock_;
    Application app_;
};
