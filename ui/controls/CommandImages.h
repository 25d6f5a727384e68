#pragma once

#include <QPixmap>

// The pictures of the commands in the menus (16 × 16) and on the toolbar (24 × 24),
// by their index in the image lists.
enum class TCommandImage {
    StartAll = 0,
    PauseAll = 1,
    StopAll = 2,
    Snapshot = 3,
    StartWatch = 4,
    SnapshotList = 5,
    OnlineHelp = 6,
    HomePage = 7,
};
inline constexpr int kCommandImageCount = 8;
inline constexpr int kSmallImageSize = 16;   // iglSmall
inline constexpr int kMiddleImageSize = 24;  // iglMiddle

// A square picture of side size; a null pixmap for an index outside the list.
QPixmap CommandImage(int index, int size);
