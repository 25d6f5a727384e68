#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

#include "engine/Colors.h"

class TSevenSegmentClock;
class TSevenSegmentInteger;

// Reads a painted readout back from its pixels: each segment must be exactly the lit
// or the unlit colour; the lit pattern is decoded into a digit. Characters: a digit,
// ' ' for a blank cell, ':' for a lit colon, '+'/'-' for the sign cell, '?' for
// anything else (a wrong colour or a pattern that is no digit).
// origin is where the readout's top-left corner lies in image.
QString ReadClock(const QImage& image, const TSevenSegmentClock& clock, QPoint origin = {});
QString ReadInteger(const QImage& image, const TSevenSegmentInteger& readout, QPoint origin = {});

QImage Grab(class QWidget& widget);

bool HasPixelOf(const QImage& image, const class QRect& area, TColor color);
