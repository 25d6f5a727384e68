#pragma once

#include <QWidget>

#include "engine/IWatchPanel.h"
#include "ui/clock/PanelMouseDown.h"

class QFrame;
class QLabel;
class TGlyphButton;
class TSevenSegmentClock;
class TSevenSegmentInteger;

// The panel of one watch: the clock readout, the microsecond digits, the watch number,
// the day counter, the three snapshot labels and the Start, Stop and Snapshot buttons.
// Its owner names it, sets the watch number and connects the buttons; the engine writes
// it through IWatchPanel. The controls are reachable for owners that show it otherwise
// (the About box's calendar clock).
class TfraClock final : public QWidget, public IWatchPanel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TfraClock)

public:
    explicit TfraClock(QWidget* owner = nullptr);
    ~TfraClock() override = default;

    QFrame* pnlClock() const { return pnlClock_; }
    QLabel* lblDay() const { return lblDay_; }
    TSevenSegmentInteger* SSI() const { return SSI_; }
    QFrame* pnlDigital() const { return pnlDigital_; }
    TSevenSegmentInteger* DMT() const { return DMT_; }
    TSevenSegmentClock* SSC() const { return SSC_; }
    // The microseconds DMT shows, six digits.
    QString MicrosecondsText() const;
    TGlyphButton* btnStart() const { return btnStart_; }
    TGlyphButton* btnStop() const { return btnStop_; }
    TGlyphButton* btnSnap() const { return btnSnap_; }
    QLabel* lblLast() const { return lblLast_; }
    QLabel* lblDiff() const { return lblDiff_; }
    QLabel* lblSeq() const { return lblSeq_; }

    // Names the controls for screen readers as those of watch `watch`: "Start watch 1"
    // (or "Pause watch 1", following the glyph), "watch 1 elapsed 00:01:02, 345678 µs"...
    void NameForWatch(int watch);

    // Routes mouse-down on the frame, pnlClock, the readouts and the labels to handler;
    // pnlDigital and the buttons keep their own handling. An empty handler changes
    // nothing.
    void SetPanelMouseDown(TMouseDownHandler handler);

    void SetSSCTime(double days) override;
    void SetDMTValue(std::int32_t value) override;
    TColor SSISegmentColor() const override;
    void SetSSISegmentColor(TColor color) override;
    void SetSSCSegmentColor(TColor color) override;
    void SetDMTSegmentColor(TColor color) override;
    void SetDayDigits(const std::string& digits) override;
    void SetSeqCaption(const std::string& text) override;
    void SetLastCaption(const std::string& text) override;
    void SetDiffCaption(const std::string& text) override;
    void SetDayFontColor(TColor color) override;
    void SetDiffFontColor(TColor color) override;
    void SetStopSnapEnabled(bool enabled) override;
    void SetStartGlyph(TStartGlyph glyph) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateControls();
    void NameStartButton();

    QFrame* pnlClock_ = nullptr;
    QLabel* lblDay_ = nullptr;
    TSevenSegmentInteger* SSI_ = nullptr;
    QFrame* pnlDigital_ = nullptr;
    TSevenSegmentInteger* DMT_ = nullptr;
    TSevenSegmentClock* SSC_ = nullptr;
    TGlyphButton* btnStart_ = nullptr;
    TGlyphButton* btnStop_ = nullptr;
    TGlyphButton* btnSnap_ = nullptr;
    QLabel* lblLast_ = nullptr;
    QLabel* lblDiff_ = nullptr;
    QLabel* lblSeq_ = nullptr;
    TPanelMouseDown* mouseDown_ = nullptr;
    TStartGlyph startGlyph_ = TStartGlyph::Start;
    int watch_ = 0;  // 0 until NameForWatch: the panel then stands for no watch
};
