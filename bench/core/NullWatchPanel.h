/*
 * Implements the panel interface with setters that drop their arguments and keep no state, so a
 * watch can run with no window behind it.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/IWatchPanel.h"

// A panel that costs nothing, so a figure is the engine's or the formatting's alone.
class NullWatchPanel final : public IWatchPanel {
public:
    void SetSSCTime(double) override {}
    void SetDMTValue(std::int32_t) override {}
    // The one query here: it answers clAqua even after SetSSISegmentColor was given another
    // colour.
    TColor SSISegmentColor() const override { return clAqua; }
    void SetSSISegmentColor(TColor) override {}
    void SetSSCSegmentColor(TColor) override {}
    void SetDMTSegmentColor(TColor) override {}
    void SetDayDigits(const std::string&) override {}
    void SetSeqCaption(const std::string&) override {}
    void SetLastCaption(const std::string&) override {}
    void SetDiffCaption(const std::string&) override {}
    void SetDayFontColor(TColor) override {}
    void SetDiffFontColor(TColor) override {}
    void SetStopSnapEnabled(bool) override {}
    void SetStartGlyph(TStartGlyph) override {}
};
