#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include "ui/clock/ufraClock.h"
#include "ui/controls/SegmentProbe.h"
#include "ui/controls/SevenSegmentClock.h"
#include "ui/controls/SevenSegmentInteger.h"

// What a watch panel's readouts show in a picture of `window`, read segment by segment in
// the colours the readouts are set to: "01:02:03 456789 +1" (clock, the six microsecond
// digits, watch number). A wrong colour or an unreadable cell reads '?'.
inline QString PanelReadout(const QImage& image, const QWidget& window, const TfraClock& panel) {
    const auto origin = [&](const QWidget& control) { return control.mapTo(&window, QPoint()); };
    return ReadClock(image, *panel.SSC(), origin(*panel.SSC())) + ' ' +
           ReadInteger(image, *panel.DMT(), origin(*panel.DMT())).mid(1) + ' ' +
           ReadInteger(image, *panel.SSI(), origin(*panel.SSI()));
}
