#include "ui/main/StatusPanel.h"

#include <QPainter>
#include <QStringList>
#include <QTextBoundaryFinder>

#include <algorithm>

#include "ui/Accessibility.h"
#include "ui/LiveTextAccessible.h"
#include "ui/StatusNotices.h"
#include "ui/controls/FramePacer.h"

namespace {
constexpr int kIndent = 2;
const QString kEllipsis = QStringLiteral("\u2026");

// A path or web address: a word with a folder separator in it.
qsizetype LastSeparator(QStringView word) {
    return std::max(word.lastIndexOf(QLatin1Char('/')), word.lastIndexOf(QLatin1Char('\\')));
}

// The words before a path whole, and of the path its file and as many of its first folders
// as fit, whole, or none of them; otherwise empty.
QString KeepLeadAndFile(const QString& text, const QFontMetrics& metrics, int width) {
    const qsizetype space = text.lastIndexOf(QLatin1Char(' '));
    const QString path = text.mid(space + 1);
    const qsizetype file = LastSeparator(path);
    if (file < 0) {
        return {};
    }
    const QString lead = text.left(space + 1);
    const QString tail = kEllipsis + path.mid(file);
    for (qsizetype kept = LastSeparator(QStringView(path).left(file)); kept >= 0;
         kept = LastSeparator(QStringView(path).left(kept))) {
        const QString shown = lead + path.left(kept + 1) + tail;
        if (metrics.horizontalAdvance(shown) <= width) {
            return shown;
        }
    }
    const QString fileOnly = lead + tail;
    return metrics.horizontalAdvance(fileOnly) <= width ? fileOnly : QString();
}

// Of the places where a line may break, a shortened text ends only where a word ends too:
// so neither a word of a spaced script nor a katakana word is split, nor a CJK mark parted
// from the text before it.
bool MayEndAt(const QString& text, qsizetype position) {
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, text);
    words.setPosition(position);
    return words.isAtBoundary();
}

// After a space or a mark such as "、" or ":": a phrase ends there, not only a word.
bool EndsPhrase(const QString& text, qsizetype position) {
    const QChar before = text.at(position - 1);
    return before.isSpace() || before.isPunct();
}

// As much of the start as fits before the ellipsis, where a sentence says what happened:
// up to the last phrase that ends in the room, or, in a text without one there (Chinese or
// Japanese run on), the last word. Just the ellipsis when not even a word fits.
QString KeepFirstWords(const QString& text, const QFontMetrics& metrics, int width) {
    qsizetype phrase = 0;
    qsizetype word = 0;
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
    for (qsizetype end = lines.toNextBoundary(); end > 0 && end < text.size();
         end = lines.toNextBoundary()) {
        if (metrics.horizontalAdvance(text.left(end) + kEllipsis) > width) {
            break;
        }
        if (MayEndAt(text, end)) {
            word = end;
            phrase = EndsPhrase(text, end) ? end : phrase;
        }
    }
    return text.left(phrase > 0 ? phrase : word) + kEllipsis;
}

}  // namespace

StatusPanel::StatusPanel(Qt::Alignment alignment, const QString& text, QWidget* parent)
    : QFrame(parent), alignment_(alignment), text_(text), shown_(Fitted()) {
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    // Opaque, so a new text (the clock's, every frame) repaints the panel alone and not
    // the status bar and window behind it.
    setAutoFillBackground(true);
    EnsureAccessibleFactory(LiveTextFactory<StatusPanel, &StatusPanel::Text>);
}

void StatusPanel::SetText(const QString& text) {
    if (text == text_) {
        return;
    }
    const QString before = shown_;
    text_ = text;
    shown_ = Fitted();
    UpdateToolTip();
    if (shown_ != before) {
        TFramePacer::Shared().Request(this, ChangedArea(before, shown_));
    }
}

// The clock writes its whole text every frame, though only its last digits change; the
// rest is left as it is on screen when both texts lie in the same place: as wide, left to
// right. The area starts a character early (a kerned pair moves its second character) and
// reaches as far as the glyphs drawn anew overhang their advances.
QRect StatusPanel::ChangedArea(const QString& before, const QString& after) const {
    const QFontMetrics metrics = fontMetrics();
    if (layoutDirection() != Qt::LeftToRight || before.isRightToLeft() || after.isRightToLeft() ||
        metrics.horizontalAdvance(before) != metrics.horizontalAdvance(after)) {
        return {};
    }
    const qsizetype common =
        std::mismatch(before.begin(), before.end(), after.begin(), after.end()).first -
        before.begin();
    const qsizetype start = std::max<qsizetype>(common - 1, 0);
    int leftOverhang = 0;
    int rightOverhang = 0;
    for (const QString& text : {before, after}) {
        for (const QChar c : QStringView(text).mid(start)) {
            leftOverhang = std::max(leftOverhang, -metrics.leftBearing(c));
            rightOverhang = std::max(rightOverhang, -metrics.rightBearing(c));
        }
    }
    const QRect drawn = metrics.boundingRect(TextRect(), TextFlags(), after);
    // A pixel more each side for the rounding of fractional glyph positions.
    const int left = drawn.left() + metrics.horizontalAdvance(after.left(start)) - leftOverhang - 1;
    const int right = drawn.right() + rightOverhang + 1;
    return QRect(QPoint(left, contentsRect().top()), QPoint(right, contentsRect().bottom()));
}

QRect StatusPanel::TextRect() const {
    return contentsRect().adjusted(kIndent, 0, -kIndent, 0);
}

int StatusPanel::TextFlags() const {
    return static_cast<int>(alignment_ | Qt::AlignVCenter);
}

int StatusPanel::TextWidth() const {
    return TextRect().width();
}

QString StatusPanel::Text() const {
    return LengthVariants(text_).constFirst();
}

QString StatusPanel::ShownText() const {
    return shown_;
}

QString StatusPanel::Fitted() const {
    const QFontMetrics metrics = fontMetrics();
    const int width = TextWidth();
    const QStringList forms = LengthVariants(text_);
    for (const QString& form : forms) {
        if (metrics.horizontalAdvance(form) <= width) {
            return form;
        }
    }
    for (const QString& form : forms) {
        if (const QString fitted = KeepLeadAndFile(form, metrics, width); !fitted.isEmpty()) {
            return fitted;
        }
    }
    return KeepFirstWords(forms.constLast(), metrics, width);
}

void StatusPanel::Refit() {
    shown_ = Fitted();
    UpdateToolTip();
}

void StatusPanel::UpdateToolTip() {
    // Only a text that does not fit needs one; the clock's never has it.
    const QString whole = shown_ == Text() ? QString() : Text();
    if (toolTip() != whole) {
        setToolTip(whole);
    }
}

// What fits changes with the panel's width and its font, not only with its text.
void StatusPanel::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    Refit();
}

void StatusPanel::changeEvent(QEvent* event) {
    QFrame::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        Refit();
    }
}

void StatusPanel::paintEvent(QPaintEvent* event) {
    // A new text repaints inside the frame only: the themed frame, nine images under
    // Windows, is drawn again only where it shows anew.
    if (!contentsRect().contains(event->rect())) {
        QFrame::paintEvent(event);
    }
    QPainter painter(this);
    // A painter starts in the application's direction, not the panel's: the handle's panel
    // keeps left to right.
    painter.setLayoutDirection(layoutDirection());
    painter.drawText(TextRect(), TextFlags(), shown_);
}
