#pragma once

#include <cstdint>

#include "support/MainWindowRig.h"
#include "ui/about/ufrmAbout.h"
#include "ui/snapshot/ufrmSnapshot.h"

// The three windows as the user guide shows them, on the Linux program's time base: three
// watches with three split times each, watch 2 stopped; the viewer on watch 1's list; the
// About box on a fixed date.
class GuideScene final {
public:
    // Each watch's time between its split times: the guide's example line is watch 1's first.
    static constexpr std::int64_t kLapMicroseconds = 62'345'678;

    explicit GuideScene(MainWindowRig& rig);
    ~GuideScene() = default;
    Q_DISABLE_COPY_MOVE(GuideScene)

    TfrmSnapshot& Viewer() { return viewer_; }
    TfrmAbout& About() { return about_; }

private:
    Application& app_;
    TfrmSnapshot& viewer_;
    TfrmAbout& about_;
};
