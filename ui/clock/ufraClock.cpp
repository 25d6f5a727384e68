#include "ui/clock/ufraClock.h"
#include "ui/WindowFont.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <utility>

#include "font/ReadoutFont.h"
#include "ui/Mirror.h"
#include "ui/Tag.h"
#include "ui/controls/GlyphButton.h"
#include "ui/controls/Glyphs.h"
#include "ui/controls/LabelFontColor.h"
#include "ui/controls/QtColor.h"
#include "ui/controls/SevenSegmentClock.h"
#include "ui/controls/SevenSegmentInteger.h"

namespace {

constexpr int kFrameWatch = 1;  // the watch a panel stands for until its owner says which

// The face from the start edge, and the buttons after it, as a left-to-right reader sees them.
constexpr QRect kFacePlace(4, 2, 279, 60);
constexpr int kButtonTop = 14;
constexpr int kButtonSide = 32;
constexpr int kStartLeft = 288;
constexpr int kStopLeft = 321;
constexpr int kSnapLeft = 354;

// Each surface takes its own presses only, so an owner's handler on a surface and on
// the control beneath it never both run for one press.
template <class TControl>
TControl* Place(TControl* control, const char* name, QRect geometry) {
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(geometry);
    control->setAttribute(Qt::WA_NoMousePropagation);
    return control;
}

void FillBlack(QWidget* panel) {
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, ToQColor(clBlack));
    panel->setPalette(palette);
}

QLabel* ReadoutLabel(QWidget* parent, const char* name, QRect geometry, Qt::Alignment align) {
    auto* label = Place(new QLabel(parent), name, geometry);
    label->setAlignment(align | Qt::AlignTop);
    return label;
}

TGlyphButton* Button(QWidget* parent, const char* name, int left, const QPixmap& glyph) {
    auto* button =
        Place(new TGlyphButton(parent), name, QRect(left, kButtonTop, kButtonSide, kButtonSide));
    button->SetGlyph(glyph);
    SetTag(button, kFrameWatch);
    return button;
}

}  // namespace

TfraClock::TfraClock(QWidget* owner) : QWidget(owner) {
    CreateControls();

    // Qt paints every widget into a backing store first, so the frame and its controls
    // are double-buffered already.

    QFont readoutFont(QString::fromLatin1(ReadoutFontFamily));
    readoutFont.setPixelSize(16);
    for (QLabel* label : {lblDay_, lblDiff_, lblLast_, lblSeq_}) {
        label->setFont(readoutFont);
    }

    FillBlack(pnlClock_);

    lblDiff_->setText(QStringLiteral("+00.00.00.000"));
    lblLast_->setText(QStringLiteral("00.00.00.000"));
    lblSeq_->setText(QStringLiteral("0"));
    //: The day counter of a new panel, before any run has reached a day; %1 is "0000".
    lblDay_->setText(tr("%1 Day").arg(QStringLiteral("0000")));
}

void TfraClock::CreateControls() {
    resize(390, 64);
    setAttribute(Qt::WA_NoMousePropagation);
    setFont(WindowFont());

    // Declared order: later controls lie above earlier ones of the same parent.
    pnlClock_ = Place(new QFrame(this), "pnlClock", kFacePlace);
    // The face reads as a watch does, left to right, in every language: the digits, the
    // day count and the snapshot times.
    pnlClock_->setLayoutDirection(Qt::LeftToRight);
    pnlClock_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pnlClock_->setLineWidth(1);

    lblDay_ = ReadoutLabel(pnlClock_, "lblDay", QRect(26, 4, 120, 19), Qt::AlignLeft);

    SSI_ = Place(new TSevenSegmentInteger(pnlClock_), "SSI", QRect(1, 4, 20, 18));
    SSI_->SetDigitCount(1);
    SSI_->SetShowSign(true);
    SSI_->SetDigitSpacing(0);
    SSI_->SetSegmentMargin(0);
    SSI_->SetSegmentColor(clTeal);
    SSI_->SetValue(kFrameWatch);

    pnlDigital_ = Place(new QFrame(pnlClock_), "pnlDigital", QRect(26, 19, 248, 36));
    FillBlack(pnlDigital_);

    DMT_ = Place(new TSevenSegmentInteger(pnlDigital_), "DMT", QRect(159, 17, 90, 20));
    DMT_->SetDigitCount(7);
    DMT_->SetShowSign(false);
    DMT_->SetDigitSpacing(3);
    DMT_->SetSegmentMargin(1);
    DMT_->SetSegmentColor(clGreen);
    DMT_->SetValue(1'000'000);

    // Created after DMT so that its opaque background hides DMT's constant leading 1.
    SSC_ = Place(new TSevenSegmentClock(pnlDigital_), "SSC", QRect(0, 0, 170, 36));
    SSC_->SetSegmentMargin(0);
    SSC_->SetSegmentSize(2);
    SSC_->SetDigitSpacing(6);
    SSC_->SetSegmentColor(clGreen);

    btnStart_ = Button(this, "btnStart", kStartLeft, StartGlyph());
    btnStop_ = Button(this, "btnStop", kStopLeft, StopGlyph());
    btnSnap_ = Button(this, "btnSnap", kSnapLeft, SnapGlyph());

    lblLast_ = ReadoutLabel(pnlClock_, "lblLast", QRect(196, 4, 79, 19), Qt::AlignRight);
    lblDiff_ = ReadoutLabel(pnlDigital_, "lblDiff", QRect(170, 0, 79, 19), Qt::AlignRight);
    lblSeq_ = ReadoutLabel(pnlClock_, "lblSeq", QRect(154, 4, 43, 19), Qt::AlignRight);
    for (QLabel* label : {lblDay_, lblLast_, lblDiff_}) {
        SetFontColor(label, clGreen);
    }
    SetFontColor(lblSeq_, clTeal);
}

void TfraClock::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Owners give the panel its width; in a right-to-left language the face sits at the
    // right and the buttons follow it leftwards, Start nearest.
    pnlClock_->setGeometry(VisualPlace(*this, kFacePlace));
    for (const auto& [button, left] :
         {std::pair{btnStart_, kStartLeft}, std::pair{btnStop_, kStopLeft},
          std::pair{btnSnap_, kSnapLeft}}) {
        button->setGeometry(VisualPlace(*this, QRect(left, kButtonTop, kButtonSide, kButtonSide)));
    }
}

QString TfraClock::MicrosecondsText() const {
    // DMT's leading cell is a constant 1 that SSC covers; the other six are the microseconds.
    return DMT_->ShownText().right(6);
}

void TfraClock::NameForWatch(int watch) {
    watch_ = watch;
    const QString n = QString::number(watch);
    SSC_->SetAccessibleText([this, n] {
        //: Read by screen readers: %2 the time shown, %3 the microseconds.
        return tr("watch %1 elapsed %2, %3 µs").arg(n, SSC_->ShownText(), MicrosecondsText());
    });
    DMT_->SetAccessibleText(
        [this, n] { return tr("watch %1 microseconds %2").arg(n, MicrosecondsText()); });
    SSI_->SetAccessibleText([n] { return tr("watch %1").arg(n); });
    //: Button: stops watch %1 (a verb).
    btnStop_->setAccessibleName(tr("Stop watch %1").arg(n));
    //: Button: takes a snapshot of watch %1 (a verb).
    btnSnap_->setAccessibleName(tr("Snapshot watch %1").arg(n));
    NameStartButton();
    lblDay_->setAccessibleDescription(tr("watch %1 days").arg(n));
    lblSeq_->setAccessibleDescription(tr("watch %1 snapshot count").arg(n));
    lblLast_->setAccessibleDescription(tr("watch %1 last snapshot").arg(n));
    lblDiff_->setAccessibleDescription(tr("watch %1 difference from the first snapshot").arg(n));
}

void TfraClock::NameStartButton() {
    if (watch_ == 0) {
        return;
    }
    //: Buttons: pause or start watch %1 (verbs).
    btnStart_->setAccessibleName(
        (startGlyph_ == TStartGlyph::Pause ? tr("Pause watch %1") : tr("Start watch %1"))
            .arg(watch_));
}

void TfraClock::SetPanelMouseDown(TMouseDownHandler handler) {
    if (!handler) {
        return;
    }
    if (mouseDown_ == nullptr) {
        mouseDown_ = new TPanelMouseDown(this);
        for (QObject* target : std::initializer_list<QObject*>{
                 this, pnlClock_, SSI_, SSC_, DMT_, lblDay_, lblLast_, lblDiff_, lblSeq_}) {
            target->installEventFilter(mouseDown_);
        }
    }
    mouseDown_->SetHandler(std::move(handler));
}

void TfraClock::SetSSCTime(double days) {
    SSC_->SetTime(days);
}

void TfraClock::SetDMTValue(std::int32_t value) {
    DMT_->SetValue(value);
}

TColor TfraClock::SSISegmentColor() const {
    return SSI_->SegmentColor();
}

void TfraClock::SetSSISegmentColor(TColor color) {
    SSI_->SetSegmentColor(color);
}

void TfraClock::SetSSCSegmentColor(TColor color) {
    SSC_->SetSegmentColor(color);
}

void TfraClock::SetDMTSegmentColor(TColor color) {
    DMT_->SetSegmentColor(color);
}

void TfraClock::SetDayDigits(const std::string& digits) {
    //: The day counter once a run has reached a day; %1 is four digits, "0012". Capitals, as
    //: on a watch's display.
    lblDay_->setText(tr("%1 DAY").arg(QString::fromStdString(digits)));
}

void TfraClock::SetSeqCaption(const std::string& text) {
    lblSeq_->setText(QString::fromStdString(text));
}

void TfraClock::SetLastCaption(const std::string& text) {
    lblLast_->setText(QString::fromStdString(text));
}

void TfraClock::SetDiffCaption(const std::string& text) {
    lblDiff_->setText(QString::fromStdString(text));
}

void TfraClock::SetDayFontColor(TColor color) {
    SetFontColor(lblDay_, color);
}

void TfraClock::SetDiffFontColor(TColor color) {
    SetFontColor(lblDiff_, color);
}

void TfraClock::SetStopSnapEnabled(bool enabled) {
    btnStop_->setEnabled(enabled);
    btnSnap_->setEnabled(enabled);
}

void TfraClock::SetStartGlyph(TStartGlyph glyph) {
    if (glyph == startGlyph_) {
        return;
    }
    startGlyph_ = glyph;
    btnStart_->SetGlyph(glyph == TStartGlyph::Pause ? PauseGlyph() : StartGlyph());
    NameStartButton();
}
