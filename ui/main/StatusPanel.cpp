#include "ui/main/StatusPanel.h"

#include <QPainter>
#include <QStringList>

#include <algorithm>

#include "ui/Accessibility.h"
#include "ui/LiveTextAccessible.h"
#include "ui/controls/FramePacer.h"

namespace {
constexpr int kIndent = 2;
const QString kEllipsis = QStringLiteral("\u2026");

// A path or web address: a word with a folder separator in it.
qsizetype LastSeparator(const QString& word) {
    return std::max(word.lastIndexOf(QLatin1Char('/')), word.lastIndexOf(QLatin1Char('\\')));
}

// The words before a path whole, and of the path its start and its last part (the file),
// when that much fits; otherwise empty.
QString KeepLeadAndFile(const QString& text, const QFontMetrics& metrics, int width) {
    const qsizetype space = text.lastIndexOf(QLatin1Char(' '));
    const QString path = text.mid(space + 1);
    const qsizetype separator = LastSeparator(path);
    if (separator < 0) {
        return {};
    }
    const QString lead = text.left(space + 1);
    const QString file = path.mid(separator);
    const int room = width - metrics.horizontalAdvance(lead + file);
    if (room < metrics.horizontalAdvance(kEllipsis)) {
        return {};
    }
    return lead + metrics.elidedText(path.left(separator), Qt::ElideRight, room) + file;
}

// As many whole words from the start as fit, where a sentence says what happened, then
// the ellipsis; empty when not even the first word fits.
QString KeepFirstWords(const QString& text, const QFontMetrics& metrics, int width) {
    QString head;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (metrics.horizontalAdvance(head + word + ' ' + kEllipsis) > width) {
            break;
        }
        head += word + ' ';
    }
    return head.isEmpty() ? QString() : head + kEllipsis;
}

}  // namespace

StatusPanel::StatusPanel(Qt::Alignment alignment, const QString& text, QWidget* parent)
    : QFrame(parent), alignment_(alignment), text_(text) {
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
    text_ = text;
    UpdateToolTip();
    TFramePacer::Shared().Request(this);
}

int StatusPanel::TextWidth() const {
    return contentsRect().width() - 2 * kIndent;
}

QString StatusPanel::ShownText() const {
    const QFontMetrics metrics = fontMetrics();
    const int width = TextWidth();
    if (metrics.horizontalAdvance(text_) <= width) {
        return text_;
    }
    for (const QString& fitted :
         {KeepLeadAndFile(text_, metrics, width), KeepFirstWords(text_, metrics, width)}) {
        if (!fitted.isEmpty()) {
            return fitted;
        }
    }
    return metrics.elidedText(text_, Qt::ElideMiddle, width);
}

void StatusPanel::UpdateToolTip() {
    // Only a text that does not fit needs one; the clock's never has it.
    const QString whole = ShownText() == text_ ? QString() : text_;
    if (toolTip() != whole) {
        setToolTip(whole);
    }
}

void StatusPanel::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    UpdateToolTip();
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
    painter.drawText(contentsRect().adjusted(kIndent, 0, -kIndent, 0),
                     static_cast<int>(alignment_ | Qt::AlignVCenter), ShownText());
}
