#pragma once

#include "engine/Colors.h"

class QLabel;

// Sets a label's text colour; the colour it already has changes nothing.
void SetFontColor(QLabel* label, TColor color);
