#include "ui/main/StatusPanel.h"

#include <QPainter>

#include "ui/Accessibility.h"
#include "ui/LiveTextAccessible.h"
#include "ui/controls/FramePacer.h"

namespace {
constexpr int kIndent = 2;
}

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
    TFramePacer::Shared().Request(this);
}

void StatusPanel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.drawText(contentsRect().adjusted(kIndent, 0, -kIndent, 0),
                     static_cast<int>(alignment_ | Qt::AlignVCenter), text_);
}
