#pragma once

#include <QSize>

// The main window's design sizes, in pixels.
inline constexpr int kClientWidth = 408;
inline constexpr int kToolbarHeight = 30;
inline constexpr QSize kToolButtonSize{31, 30};
inline constexpr int kStatusBarHeight = 19;
inline constexpr int kGroupBoxWidth = 397;
inline constexpr int kGroupBoxTopWithToolbar = 33;
inline constexpr int kGroupBoxTopWithoutToolbar = 3;
inline constexpr int kGroupBoxFrame = 20;      // the box's height without panels
inline constexpr int kGroupBoxClientTop = 15;  // panels start this far below the box's top
inline constexpr int kGroupBoxClientLeft = 2;
inline constexpr int kClientBaseHeight = 31;  // client height without panels and bars
inline constexpr QSize kPanelSize{393, 64};
