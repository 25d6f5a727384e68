#include "ui/controls/Glyphs.h"

#include <QImage>
#include <QPainter>

#include "ui/controls/IconShapes.h"

namespace {

QPixmap TwoLooks(TDrawSymbol symbol, const TIconInk& ink) {
    QImage picture(2 * kGlyphSide, kGlyphSide, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    symbol(painter, ink);
    painter.translate(kGlyphSide, 0);
    DrawGreyed(painter, symbol);
    painter.end();
    return QPixmap::fromImage(picture);
}

const QColor kRim(40, 40, 40);

}  // namespace

QPixmap StartGlyph() {
    return TwoLooks(DrawPlay, {QColor(0, 170, 0), kRim, kRim});
}

QPixmap PauseGlyph() {
    return TwoLooks(DrawPause, {QColor(40, 90, 210), kRim, kRim});
}

QPixmap StopGlyph() {
    return TwoLooks(DrawStop, {QColor(210, 30, 30), kRim, kRim});
}

QPixmap SnapGlyph() {
    return TwoLooks(DrawCamera, {QColor(70, 80, 100), kRim, QColor(150, 200, 255)});
}
