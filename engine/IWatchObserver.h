#pragma once

#include <string_view>

// What the engine tells the views of the watches, besides what it writes on their panels.
class IWatchObserver {
public:
    virtual ~IWatchObserver() = default;

    // Every line added to a snapshot list, the stop and separator lines too.
    virtual void SnapshotLineAdded(int /*watch*/, std::string_view /*line*/) {}
    // The watch's snapshot list is empty now.
    virtual void SnapshotsCleared(int /*watch*/) {}
    // A command wants the lists seen: on watch 1..8's tab, or -1 for the tab shown;
    // `show` also shows a hidden viewer.
    virtual void SnapshotListAsked(int /*watch*/, bool /*show*/) {}
    // The user asks to see the lists (Snapshot List): shown, on the tab shown.
    virtual void SnapshotListOpened() {}
};
