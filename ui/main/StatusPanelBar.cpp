#include "ui/main/StatusPanelBar.h"

#include <QLabel>

namespace {
constexpr int kBarHeight = 19;
}

StatusPanelBar::StatusPanelBar(QWidget* parent) : QFrame(parent) {
    setFixedHeight(kBarHeight);
}

void StatusPanelBar::AddPanel(int width, Qt::Alignment alignment, const QString& text) {
    auto* panel = new QLabel(text, this);
    panel->setObjectName(QStringLiteral("%1Panel%2").arg(objectName()).arg(panels_.size()));
    panel->setAlignment(alignment | Qt::AlignVCenter);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setIndent(2);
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
    return panels_.at(index)->text();
}

void StatusPanelBar::SetPanelText(int index, const QString& text) {
    QLabel* panel = panels_.at(index);
    if (panel->text() != text) {
        panel->setText(text);
    }
}

void StatusPanelBar::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    Place();
}

void StatusPanelBar::Place() {
    int left = 0;
    for (qsizetype i = 0; i < panels_.size(); ++i) {
        panels_[i]->setGeometry(left, 0, widths_[i], height());
        left += widths_[i];
    }
}
