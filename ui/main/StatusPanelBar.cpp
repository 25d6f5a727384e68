/*
 * Lays text panels side by side at fixed widths. Two parallel lists hold the panels and their
 * widths under one index, and Place works every position out again from them whenever a panel is
 * added, a width changes or the bar is resized.
 */
#include "ui/main/StatusPanelBar.h"

#include "ui/Mirror.h"
#include "ui/main/StatusPanel.h"

namespace {
constexpr int kBarHeight = 19;
}

StatusPanelBar::StatusPanelBar(QWidget* parent) : QFrame(parent) {
    setFixedHeight(kBarHeight);
}

void StatusPanelBar::AddPanel(int width, Qt::Alignment alignment, const QString& text) {
    auto* panel = new StatusPanel(alignment, text, this);
    // The number is taken before the append, so a bar named X calls its first panel XPanel0. The
    // name is built once, so the bar needs its own name before panels are added.
    panel->setObjectName(QStringLiteral("%1Panel%2").arg(objectName()).arg(panels_.size()));
    panels_.append(panel);
    widths_.append(width);
    Place();
}

int StatusPanelBar::PanelWidth(int index) const {
    return widths_.at(index);
}

void StatusPanelBar::SetPanelWidth(int index, int width) {
    widths_[index] = width;
    Place();
}

QString StatusPanelBar::PanelText(int index) const {
    return panels_.at(index)->Text();
}

void StatusPanelBar::SetPanelText(int index, const QString& text) {
    panels_.at(index)->SetText(text);
}

void StatusPanelBar::SetPanelDescription(int index, const QString& description) {
    panels_.at(index)->setAccessibleDescription(description);
}

void StatusPanelBar::KeepLeftToRight(int index) {
    panels_.at(index)->setLayoutDirection(Qt::LeftToRight);
}

void StatusPanelBar::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    Place();
}

void StatusPanelBar::Place() {
    int left = 0;
    for (qsizetype i = 0; i < panels_.size(); ++i) {
        panels_[i]->setGeometry(VisualPlace(*this, QRect(left, 0, widths_[i], height())));
        left += widths_[i];
    }
}
