/*
 * Changes the WindowText role in a copy of the label's palette, so its other colours stay as they
 * were.
 */
#include "ui/controls/LabelFontColor.h"

#include <QLabel>
#include <QPalette>

#include "ui/controls/QtColor.h"

void SetFontColor(QLabel* label, TColor color) {
    const QColor wanted = ToQColor(color);
    if (label->palette().color(QPalette::WindowText) == wanted) {
        return;
    }
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, wanted);
    label->setPalette(palette);
}
