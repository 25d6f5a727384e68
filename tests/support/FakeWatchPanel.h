#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/IWatchPanel.h"

// A colour no panel is ever given, and a text no panel ever shows: what each part holds
// until something writes it, so that a missing write cannot pass for the expected value.
inline constexpr TColor kUnwrittenColor{1, 2, 3};
inline constexpr char kUnwrittenText[] = "(unwritten)";

// Records what was last written to each part of a panel, and how often the
// readouts were redrawn, so tests can see exactly what the engine wrote.
class FakeWatchPanel final : public IWatchPanel {
public:
    double SSCTime = -1.0;
    std::int32_t DMTValue = -1;
    TColor SSIColor = kUnwrittenColor;
    TColor SSCColor = kUnwrittenColor;
    TColor DMTColor = kUnwrittenColor;
    std::string DayDigits = kUnwrittenText;
    std::string SeqCaption = kUnwrittenText;
    std::string LastCaption = kUnwrittenText;
    std::string DiffCaption = kUnwrittenText;
    TColor DayFontColor = kUnwrittenColor;
    TColor DiffFontColor = kUnwrittenColor;
    // Empty until written; compare with a value (== false), never test it as a flag.
    std::optional<bool> StopSnapEnabled;
    std::optional<TStartGlyph> StartGlyph;
    int SSCWrites = 0;
    int DayDigitsWrites = 0;

    void SetSSCTime(double days) override {
        SSCTime = days;
        ++SSCWrites;
    }
    void SetDMTValue(std::int32_t value) override { DMTValue = value; }
    TColor SSISegmentColor() const override { return SSIColor; }
    void SetSSISegmentColor(TColor color) override { SSIColor = color; }
    void SetSSCSegmentColor(TColor color) override { SSCColor = color; }
    void SetDMTSegmentColor(TColor color) override { DMTColor = color; }
    void SetDayDigits(const std::string& digits) override {
        DayDigits = digits;
        ++DayDigitsWrites;
    }
    void SetSeqCaption(const std::string& text) override { SeqCaption = text; }
    void SetLastCaption(const std::string& text) override { LastCaption = text; }
    void SetDiffCaption(const std::string& text) override { DiffCaption = text; }
    void SetDayFontColor(TColor color) override { DayFontColor = color; }
    void SetDiffFontColor(TColor color) override { DiffFontColor = color; }
    void SetStopSnapEnabled(bool enabled) override { StopSnapEnabled = enabled; }
    void SetStartGlyph(TStartGlyph glyph) override { StartGlyph = glyph; }
};
