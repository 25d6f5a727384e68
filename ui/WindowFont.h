#pragma once

#include <QFont>

// The font every window and frame is designed in: Tahoma, 11 px (Qt substitutes a
// similar face where Tahoma is not installed).
inline QFont WindowFont() {
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    return font;
}
