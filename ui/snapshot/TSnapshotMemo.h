#pragma once

#include <QPlainTextEdit>
#include <cstddef>
#include <string>
#include <vector>

// A viewer text box holding a copy of one watch's snapshot list. Lists only grow
// between clears, so a refresh appends just the lines not yet shown; a list that
// shrank or was replaced behind the box's back is copied again in full.
class TSnapshotMemo final : public QPlainTextEdit {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TSnapshotMemo)

public:
    explicit TSnapshotMemo(QWidget* parent = nullptr);

    // Read-only (Ctrl+A and Ctrl+C still work); right-click offers nothing.
    void MakeReadOnly();
    // Makes the box show exactly `lines`, one per line, scrolled to the bottom.
    void ShowLines(const std::vector<std::string>& lines);
    void ClearLines();

private:
    bool StillShows(const std::vector<std::string>& lines) const;
    void AppendFrom(const std::vector<std::string>& lines, std::size_t first);
    void ScrollToBottom();

    std::size_t shown_ = 0;
    std::string lastShown_;
};
