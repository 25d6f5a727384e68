#pragma once

#include <cstdint>
#include <string>

#include "engine/Colors.h"

enum class TStartGlyph { Start, Pause };

// What the engine and the snapshot code write on a watch panel. The panel widget
// implements it; tests use a recording fake. Writing the value already shown must
// change nothing, so callers may write freely.
class IWatchPanel {
public:
    virtual ~IWatchPanel() = default;

    virtual void SetSSCTime(double days) = 0;
    virtual void SetDMTValue(std::int32_t value) = 0;
    virtual TColor SSISegmentColor() const = 0;
    virtual void SetSSISegmentColor(TColor color) = 0;
    virtual void SetSSCSegmentColor(TColor color) = 0;
    virtual void SetDMTSegmentColor(TColor color) = 0;

    // lblDay: the day number's last four digits, "0012"; the panel adds the word for days.
    virtual void SetDayDigits(const std::string& digits) = 0;
    virtual void SetSeqCaption(const std::string& text) = 0;   // lblSeq
    virtual void SetLastCaption(const std::string& text) = 0;  // lblLast
    virtual void SetDiffCaption(const std::string& text) = 0;  // lblDiff
    virtual void SetDayFontColor(TColor color) = 0;
    virtual void SetDiffFontColor(TColor color) = 0;

    // btnStop and btnSnap are always enabled and disabled together.
    virtual void SetStopSnapEnabled(bool enabled) = 0;
    virtual void SetStartGlyph(TStartGlyph glyph) = 0;
};
