#pragma once

#include <QString>
#include <cstdint>

// Ctrl+A, Ctrl+C in the list on the visible tab of the viewer window `viewer`, as a user
// copies it, and the clipboard's text; empty for window 0 or when nothing came.
QString CopyViewerList(std::uint32_t viewer);

// Ctrl+A, Ctrl+C typed to the window that has the keyboard, without a click, and the
// clipboard's text; empty when nothing came.
QString CopyWhereTheKeyboardIs();
