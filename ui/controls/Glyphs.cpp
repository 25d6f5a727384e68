/*
 * Paints each button picture as two squares in one image, the coloured symbol and then its greyed
 * look, and shares it through DrawnOnce. The public functions differ only in the name, symbol and
 * colours they hand to TwoLooks.
 */
#include "ui/controls/Glyphs.h"

#include <QImage>
#include <QPainter>

#include "ui/controls/DrawnOnce.h"
#include "ui/controls/IconShapes.h"

namespace {

QPixmap TwoLooks(const char* name, TDrawSymbol symbol, const TIconInk& ink) {
    // The key is built from the name alone, so one name must stand for one symbol and one set of
    // colours.
    return DrawnOnce(QStringLiteral("stopwatch-glyph-") + QLatin1String(name), [&] {
        QImage picture(2 * kGlyphSide, kGlyphSide, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        symbol(painter, ink);
        // Symbols draw at the origin, so the origin moves to x = 24 for the right half.
        painter.translate(kGlyphSide, 0);
        DrawGreyed(painter, symbol);
        painter.end();
        return QPixmap::fromImage(picture);
    });
}

const QColor kRim(40, 40, 40);

}  // namespace

QPixmap StartGlyph() {
    return TwoLooks("start", DrawPlay, {QColor(0, 170, 0), kRim, kRim});
}

QPixmap PauseGlyph() {
    return TwoLooks("pause", DrawPause, {QColor(40, 90, 210), kRim, kRim});
}

QPixmap StopGlyph() {
    return TwoLooks("stop", DrawStop, {QColor(210, 30, 30), kRim, kRim});
}

QPixmap SnapGlyph() {
    return TwoLooks("snap", DrawCamera, {QColor(70, 80, 100), kRim, QColor(150, 200, 255)});
}
