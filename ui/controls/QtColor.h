/*
 * Copies the red, green and blue channels unchanged into an opaque QColor.
 */
#pragma once

#include <QColor>

#include "engine/Colors.h"

inline QColor ToQColor(TColor color) {
    return QColor(color.r, color.g, color.b);
}
