/*
 * Divides by 1000 and lets %g drop trailing zeros: 1500 gives "1.5".
 */
#include "tools/SecondsText.h"

#include <cstdio>

std::string SecondsText(std::chrono::milliseconds duration) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(duration.count()) / 1000);
    return text;
}
