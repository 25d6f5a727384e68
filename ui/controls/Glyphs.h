#pragma once

#include <QPixmap>

// The pictures of the panel buttons, 48 × 24: the enabled look in the left 24 × 24,
// the greyed disabled look in the right.
inline constexpr int kGlyphSide = 24;

QPixmap StartGlyph();
QPixmap PauseGlyph();
QPixmap StopGlyph();
QPixmap SnapGlyph();
