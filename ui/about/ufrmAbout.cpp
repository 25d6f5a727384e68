#include "ui/about/ufrmAbout.h"

#include <QApplication>
#include <QFrame>
#include <QGlyphRun>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRawFont>
#include <QScreen>
#include <QShowEvent>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTextOption>

#include "calendar/Calendar.h"
#include "ui/InterfaceLanguage.h"
#include "ui/Mirror.h"
#include "ui/WindowFont.h"
#include "ui/about/CalendarClockTexts.h"
#include "ui/about/ClickFilter.h"
#include "ui/about/IAboutClockHost.h"
#include "ui/clock/ufraClock.h"
#include "ui/controls/CommandImages.h"
#include "ui/controls/GlyphButton.h"
#include "ui/controls/LabelFontColor.h"
#include "ui/controls/QtColor.h"
#include "ui/controls/SevenSegmentClock.h"
#include "ui/controls/SevenSegmentInteger.h"

namespace {

constexpr int kClientWidth = 358;
constexpr int kClientHeight = 203;
constexpr int kIconSide = 32;
constexpr int kMemoMargin = 2;

QString InfoText() {
    QStringList lines{
        QStringLiteral(STOPWATCH_PRODUCT " "),
        TfrmAbout::tr("Version %1").arg(QStringLiteral(STOPWATCH_VERSION)),
        // The notice as the license and the version resource give it, in every language.
        QStringLiteral(STOPWATCH_COPYRIGHT),
        QString(),
    };
    // A build without a web site has no address to show.
    if (const QString host = QStringLiteral(STOPWATCH_WEB_HOST); !host.isEmpty()) {
        //: %1 is the product's web address.
        lines << TfrmAbout::tr("Website: %1").arg(host);
    }
    //: %1 is the support e-mail address.
    lines << TfrmAbout::tr("Email: %1").arg(QStringLiteral(STOPWATCH_SUPPORT_EMAIL));
    return lines.join(QLatin1Char('\n'));
}

// The application's icon; until the program has one, the stopwatch of the toolbar.
QPixmap ApplicationIcon() {
    const QIcon icon = QApplication::windowIcon();
    if (!icon.isNull()) {
        return icon.pixmap(kIconSide, kIconSide);
    }
    return CommandImage(static_cast<int>(TCommandImage::StartWatch), kIconSide);
}

// The short name of the day as the windows' language writes it ("Fri" in English); where
// that is wider than `label` (Arabic writes no shorter names than the whole ones), the
// narrow name, one letter.
QString WeekdayText(double now, const QLabel& label) {
    // Monday is day 1 to Qt, Sunday to the calendar.
    const int monday = (SundayWeekday(now) + 5) % 7 + 1;
    const QString name = InterfaceLocale().standaloneDayName(monday, QLocale::ShortFormat);
    return label.fontMetrics().horizontalAdvance(name) <= label.width()
               ? name
               : InterfaceLocale().standaloneDayName(monday, QLocale::NarrowFormat);
}

// Where a label's text inks, from the top left of its line: QLabel lays the line out so,
// with the ascent of the tallest face it takes glyphs from.
QRectF InkOf(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QRectF ink;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            ink |= run.rawFont().boundingRect(glyphs[i]).translated(positions[i]);
        }
    }
    return ink;
}

// The date and the day in the readout face, as large as it is drawn, or smaller where that
// would reach into the digits below or past the label's side: the readout face has Latin
// letters only, and the face Qt takes for Chinese or Japanese is taller.
void FitAboveTheDigits(QLabel* label, const QString& text, const QFont& readout, int digitsTop) {
    if (label->text() == text) {
        return;
    }
    QFont font = readout;
    for (int pixels = readout.pixelSize(); pixels > 1; --pixels) {
        font.setPixelSize(pixels);
        const QRectF ink = InkOf(text, font);
        if (label->y() + ink.bottom() < digitsTop &&
            QFontMetrics(font).horizontalAdvance(text) <= label->width()) {
            break;
        }
    }
    label->setFont(font);
    label->setText(text);
}

}  // namespace

TfrmAbout::TfrmAbout(IAboutClockHost& clockHost)
    // Only the close box in the title bar; a fixed border.
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      clockHost_(clockHost) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About..."));
    setFont(WindowFont());
    setFixedSize(kClientWidth, kClientHeight);
    CreateControls();
    SetUpClock();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

// Hidden while it is still an About box: the main window watches it for being on screen and
// looks at it as one, which it no longer is once the base classes' destructors run.
TfrmAbout::~TfrmAbout() {
    hide();
}

void TfrmAbout::CreateControls() {
    Image1_ = new QLabel(this);
    Image1_->setObjectName(QStringLiteral("Image1"));
    Image1_->setAccessibleName(tr("Stopwatch icon"));
    Image1_->setGeometry(16, 4, 37, 37);
    Image1_->setAlignment(Qt::AlignCenter);

    memInfo_ = new QTextEdit(this);
    memInfo_->setObjectName(QStringLiteral("memInfo"));
    memInfo_->setAccessibleName(tr("About Stopwatch"));
    memInfo_->setGeometry(16, 72, 325, 85);
    memInfo_->setFrameShape(QFrame::NoFrame);
    memInfo_->setReadOnly(true);
    memInfo_->setFocusPolicy(Qt::ClickFocus);
    // Like the desktop's memo: no scroll bars, long lines wrapped, centred.
    memInfo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memInfo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memInfo_->document()->setDocumentMargin(kMemoMargin);
    QTextOption centred = memInfo_->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    centred.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    memInfo_->document()->setDefaultTextOption(centred);
    QPalette window = memInfo_->palette();
    window.setColor(QPalette::Base, window.color(QPalette::Window));
    memInfo_->setPalette(window);
    memInfo_->setPlainText(InfoText());

    Button1_ = new QPushButton(tr("&OK"), this);
    Button1_->setObjectName(QStringLiteral("Button1"));
    Button1_->setGeometry(148, 168, 75, 22);
    // Enter clicks the default button; Esc rejects the dialog, which hides it as well.
    Button1_->setDefault(true);
    connect(Button1_, &QPushButton::clicked, this, [this] { Button1Click(Button1_); });

    fraClock_ = new TfraClock(this);
    fraClock_->setObjectName(QStringLiteral("fraClock"));
    fraClock_->setGeometry(58, 4, 287, 64);
    // Right to left, the icon stands at the right and the clock beside it.
    MirrorChildren(*this);
}

// The panel of a watch, dressed as a calendar clock.
void TfrmAbout::SetUpClock() {
    for (QWidget* button : std::initializer_list<QWidget*>{
             fraClock_->btnStart(), fraClock_->btnStop(), fraClock_->btnSnap()}) {
        button->hide();
    }
    for (QLabel* label : {fraClock_->lblDay(), fraClock_->lblLast(), fraClock_->lblDiff()}) {
        SetFontColor(label, clLime);
    }
    fraClock_->lblDiff()->hide();

    TSevenSegmentInteger* week = fraClock_->SSI();
    week->resize(22, week->height());
    week->SetDigitSpacing(2);
    week->SetSegmentColor(clAqua);
    week->SetDigitCount(2);
    week->SetShowSign(false);
    week->SetValue(0);
    fraClock_->SSC()->SetSegmentColor(clLime);
    TfraClock* clock = fraClock_;
    clock->SSC()->SetAccessibleText([clock] {
        //: Read by screen readers: %1 the time of day, %2 the microseconds.
        return tr("time of day %1, %2 µs")
            .arg(clock->SSC()->ShownText(), clock->MicrosecondsText());
    });
    //: The calendar week's number.
    week->SetAccessibleText([week] { return tr("week %1").arg(week->ShownText()); });

    auto* clicks = new TClickFilter(this, [this](QObject* sender) { SSC1Click(sender); });
    for (QObject* control : std::initializer_list<QObject*>{
             fraClock_->pnlClock(), fraClock_->lblDay(), week, fraClock_->pnlDigital(),
             fraClock_->lblDiff(), fraClock_->DMT(), fraClock_->SSC()}) {
        clicks->Watch(control);
    }
}

void TfrmAbout::FormCreate() {
    // A tick of no time: fills the date labels without counting a millisecond.
    clockHost_.TickAboutClockOnce();
    Image1_->setPixmap(ApplicationIcon());
}

void TfrmAbout::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Restoring a minimised box is no new showing: a frozen clock stays frozen.
    if (!event->spontaneous()) {
        clockHost_.RunAboutClock();
    }
}

void TfrmAbout::SSC1Click(QObject*) {
    clockHost_.ToggleAboutClock();
}

void TfrmAbout::Button1Click(QObject*) {
    hide();
}

void TfrmAbout::SetAlphaBlendValue(int alpha) {
    setWindowOpacity(alpha / 255.0);
}

void TfrmAbout::ShowDate(double now) {
    // Labels and readouts ignore the texts and values they already show, so setting
    // them on every tick of the second costs no repaint.
    // The day of the year, in digits only, keeps the readout face at its size.
    const QFont readout = fraClock_->lblLast()->font();
    const int digitsTop = fraClock_->pnlDigital()->y();
    // The date is data and reads left to right; isolated, a right-to-left caption cannot
    // turn it ("31-12-2008" among Arabic words). The caption runs the language's way.
    const bool rightToLeft = QGuiApplication::isRightToLeft();
    const QString iso = QString::fromStdString(IsoDateText(now));
    const QString date = rightToLeft ? QChar(0x2066) + iso + QChar(0x2069) : iso;
    //: The About box's clock; %1 is the date, 2008-02-29. Capitals, as on a watch's display.
    const QString caption = tr("DATE %1").arg(date);
    FitAboveTheDigits(fraClock_->lblDay(),
                      rightToLeft ? QChar(0x2067) + caption + QChar(0x2069) : caption, readout,
                      digitsTop);
    fraClock_->lblLast()->setText(QString::fromStdString(DayOfYearCaption(now)));
    FitAboveTheDigits(fraClock_->lblSeq(), WeekdayText(now, *fraClock_->lblSeq()), readout,
                      digitsTop);
    fraClock_->SSI()->SetValue(IsoWeekNumber(now));
}

void TfrmAbout::ShowTimeOfDay(double now) {
    fraClock_->SetSSCTime(now);
    fraClock_->SetDMTValue(MicrosecondReadout(now));
}
