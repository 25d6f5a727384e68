#pragma once

#include <QColor>

class QPainter;

// The colours of one drawing of a symbol: its body, its rim and its inner details.
struct TIconInk {
    QColor fill;
    QColor outline;
    QColor detail;
};

// The symbols of the button glyphs and the command images. Each draws into a 24 × 24
// box at the painter's origin; scale the painter for other sizes.
using TDrawSymbol = void (*)(QPainter&, const TIconInk&);

void DrawPlay(QPainter& painter, const TIconInk& ink);
void DrawPause(QPainter& painter, const TIconInk& ink);
void DrawStop(QPainter& painter, const TIconInk& ink);
void DrawCamera(QPainter& painter, const TIconInk& ink);
void DrawStopwatch(QPainter& painter, const TIconInk& ink);
void DrawList(QPainter& painter, const TIconInk& ink);
void DrawQuestion(QPainter& painter, const TIconInk& ink);
void DrawHouse(QPainter& painter, const TIconInk& ink);

// The classic greyed look: the symbol in grey over a white copy one pixel down-right.
void DrawGreyed(QPainter& painter, TDrawSymbol symbol);
