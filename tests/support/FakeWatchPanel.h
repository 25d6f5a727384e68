#pragma once

#include <cstdint>
#include <string>

#include "engine/IWatchPanel.h"

// Records what was last written to each part of a panel, and how often the
// readouts were redrawn, so tests can see exactly what the engine wrote.
class FakeWatchPanel final : public IWatchPanel {
public:
    double SSCTime = 0.0;
    std::int32_t DMTValue = 1'000'000;
    TColor SSIColor = clTeal;
    TColor SSCColor = clGreen;
    TColor DMTColor = clGreen;
    std::string DayCaption = "0000 Day";
    std::string SeqCaption = "0";
    std::string LastCaption = "00.00.00.000";
    std::string DiffCaption = "+00.00.00.000";
    TColor DayFontColor = clGreen;
    TColor DiffFontColor = clGreen;
    bool StopSnapEnabled = true;
    TStartGlyph StartGlyph = TStartGlyph::Start;
    int SSCWrites = 0;
    int DayCaptionWrites = 0;

    void SetSSCTime(double days) override {
        SSCTime = days;
        ++SSCWrites;
    }
    void SetDMTValue(std::int32_t value) override { DMTValue = value; }
    TColor SSISegmentColor() const override { return SSIColor; }
    void SetSSISegmentColor(TColor color) override { SSIColor = color; }
    void SetSSCSegmentColor(TColor color) override { SSCColor = color; }
    void SetDMTSegmentColor(TColor color) override { DMTColor = color; }
    void SetDayCaption(const std::string& text) override {
        DayCaption = text;
        ++DayCaptionWrites;
    }
    void SetSeqCaption(const std::string& text) override { SeqCaption = text; }
    void SetLastCaption(const std::string& text) override { LastCaption = text; }
    void SetDiffCaption(const std::string& text) override { DiffCaption = text; }
    void SetDayFontColor(TColor color) override { DayFontColor = color; }
    void SetDiffFontColor(TColor color) override { DiffFontColor = color; }
    void SetStopSnapEnabled(bool enabled) override { StopSnapEnabled = enabled; }
    void SetStartGlyph(TStartGlyph glyph) override { StartGlyph = glyph; }
};
