/*
 * Paints the command pictures from a table that pairs a symbol with its colours, and keeps the
 * results for reuse. CommandImage checks its arguments, then asks DrawnOnce for a kept picture; if
 * there is none, the lambda paints the table's entry into a transparent image, stacked or single.
 * Symbols draw into a 24 × 24 box, so the painter is scaled before they run.
 */
#include "ui/controls/CommandImages.h"

#include <QImage>
#include <QPainter>
#include <array>

#include "ui/controls/DrawnOnce.h"
#include "ui/controls/IconShapes.h"

namespace {

struct TImageRecipe {
    TDrawSymbol symbol;
    TIconInk ink;
    bool all;  // a command on every watch: the symbol stacked on a paler copy of itself
};

const QColor kRim(40, 40, 40);
const QColor kWhite(255, 255, 255);

// The position in the table is the index callers pass, so the order must match TCommandImage.
const std::array<TImageRecipe, kCommandImageCount>& Recipes() {
    static const std::array<TImageRecipe, kCommandImageCount> recipes = {{
        {DrawPlay, {QColor(0, 170, 0), kRim, kRim}, true},
        {DrawPause, {QColor(40, 90, 210), kRim, kRim}, true},
        {DrawStop, {QColor(210, 30, 30), kRim, kRim}, true},
        {DrawCamera, {QColor(70, 80, 100), kRim, QColor(150, 200, 255)}, false},
        {DrawStopwatch, {QColor(0, 170, 0), kRim, kWhite}, false},
        {DrawList, {QColor(40, 90, 210), kRim, kWhite}, false},
        {DrawQuestion, {QColor(40, 90, 210), QColor(20, 50, 140), kWhite}, false},
        {DrawHouse, {QColor(200, 80, 40), kRim, QColor(255, 220, 120)}, false},
    }};
    return recipes;
}

void DrawStacked(QPainter& painter, const TImageRecipe& recipe) {
    const TIconInk pale{recipe.ink.fill.lighter(160), recipe.ink.outline.lighter(250),
                        recipe.ink.detail};
    // Each pass shrinks the symbol to 0.8 about the box's centre (12, 12) and shifts it: offset
    // -2.5 makes the box span -0.1 to 19.1, and 2.0 makes it span 4.4 to 23.6. The pale copy comes
    // first so that it lies underneath.
    for (const auto& [offset, ink] : {std::pair{-2.5, pale}, std::pair{2.0, recipe.ink}}) {
        painter.save();
        painter.translate(12 + offset, 12 + offset);
        painter.scale(0.8, 0.8);
        painter.translate(-12, -12);
        recipe.symbol(painter, ink);
        painter.restore();
    }
}

}  // namespace

QPixmap CommandImage(int index, int size) {
    if (index < 0 || index >= kCommandImageCount || size <= 0) {
        return {};
    }
    // The key holds both index and size, because the painted result depends on both.
    return DrawnOnce(QStringLiteral("stopwatch-command-%1-%2").arg(index).arg(size), [&] {
        const TImageRecipe& recipe = Recipes()[static_cast<std::size_t>(index)];
        QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(size / 24.0, size / 24.0);
        if (recipe.all) {
            DrawStacked(painter, recipe);
        } else {
            recipe.symbol(painter, recipe.ink);
        }
        painter.end();
        return QPixmap::fromImage(picture);
    });
}
