/*
 * Reflects places horizontally within a right-to-left parent.
 */
#include "ui/Mirror.h"

#include <QStyle>
#include <QWidget>

QRect VisualPlace(const QWidget& parent, const QRect& place) {
    return QStyle::visualRect(parent.layoutDirection(), parent.rect(), place);
}

void MirrorChildren(QWidget& parent) {
    if (parent.layoutDirection() != Qt::RightToLeft) {
        return;
    }
    for (QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // In a parent 200 wide, a child 50 wide at x 10 moves to x 140; a second call would move
        // it back.
        child->setGeometry(VisualPlace(parent, child->geometry()));
    }
}
