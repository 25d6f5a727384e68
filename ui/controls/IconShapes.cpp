/*
 * Draws the symbols as vector shapes at fixed coordinates in a 24 × 24 box. A symbol function
 * starts with Shape, which sets the rim pen and the body brush, and may then switch inks for inner
 * parts; later shapes cover earlier ones, so the order matters. Pen and brush stay changed on the
 * painter afterwards. DrawGreyed takes such a function and runs it twice with other colours.
 */
#include "ui/controls/IconShapes.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace {

constexpr double kRim = 1.0;

void Shape(QPainter& painter, const TIconInk& ink) {
    painter.setPen(QPen(ink.outline, kRim, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(ink.fill);
}

// Points right: the box (7, 4, 12, 16) gives the corners (7, 4), (19, 12) and (7, 20).
void Triangle(QPainter& painter, const QRectF& box) {
    painter.drawPolygon(
        QPolygonF{box.topLeft(), QPointF(box.right(), box.center().y()), box.bottomLeft()});
}

}  // namespace

void DrawPlay(QPainter& painter, const TIconInk& ink) {
    Shape(painter, ink);
    Triangle(painter, QRectF(7, 4, 12, 16));
}

void DrawPause(QPainter& painter, const TIconInk& ink) {
    Shape(painter, ink);
    painter.drawRect(QRectF(6, 5, 4.5, 14));
    painter.drawRect(QRectF(13.5, 5, 4.5, 14));
}

void DrawStop(QPainter& painter, const TIconInk& ink) {
    Shape(painter, ink);
    painter.drawRect(QRectF(6, 6, 12, 12));
}

void DrawCamera(QPainter& painter, const TIconInk& ink) {
    Shape(painter, ink);
    painter.drawRect(QRectF(8.5, 5, 7, 4));
    painter.drawRoundedRect(QRectF(3, 8, 18, 12), 2, 2);
    painter.setBrush(ink.detail);
    painter.drawEllipse(QPointF(12, 14), 4, 4);
    painter.setBrush(ink.outline);
    painter.drawEllipse(QPointF(12, 14), 1.5, 1.5);
}

void DrawStopwatch(QPainter& painter, const TIconInk& ink) {
    Shape(painter, ink);
    painter.drawRect(QRectF(10.5, 1.5, 3, 3));
    painter.setBrush(ink.detail);
    painter.drawEllipse(QPointF(12, 13.5), 9, 9);
    painter.setBrush(ink.fill);
    Triangle(painter, QRectF(9.5, 9, 7, 9));
}

void DrawList(QPainter& painter, const TIconInk& ink) {
    Shape(painter, ink);
    painter.setBrush(ink.detail);
    painter.drawRect(QRectF(5, 3, 14, 18));
    // Flat caps end the lines exactly at x = 8 and x = 16, inside the sheet.
    painter.setPen(QPen(ink.fill, 2, Qt::SolidLine, Qt::FlatCap));
    for (const double y : {7.5, 11.0, 14.5, 18.0}) {
        painter.drawLine(QPointF(8, y), QPointF(16, y));
    }
}

void DrawQuestion(QPainter& painter, const TIconInk& ink) {
    Shape(painter, ink);
    painter.drawEllipse(QPointF(12, 12), 10, 10);
    const QRectF bow(8.5, 5, 7, 7);
    QPainterPath hook;
    // Without this move the path would begin with a line from (0, 0) to the arc.
    hook.arcMoveTo(bow, 160);
    // A negative sweep runs clockwise: from 160° by 250° the arc ends at -90°, the bow's lowest
    // point (12, 12), where the straight stem takes over.
    hook.arcTo(bow, 160, -250);
    hook.lineTo(12, 15);
    painter.setPen(QPen(ink.detail, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(hook);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink.detail);
    painter.drawEllipse(QPointF(12, 18.5), 1.6, 1.6);
}

void DrawHouse(QPainter& painter, const TIconInk& ink) {
    Shape(painter, ink);
    painter.drawPolygon(
        QPolygonF{{12, 2.5}, {22, 12}, {19, 12}, {19, 21}, {5, 21}, {5, 12}, {2, 12}});
    painter.setBrush(ink.detail);
    painter.drawRect(QRectF(10, 14, 4, 7));
}

void DrawGreyed(QPainter& painter, TDrawSymbol symbol) {
    const QColor white(255, 255, 255);
    const QColor grey(128, 128, 128);
    painter.save();
    painter.translate(1, 1);
    symbol(painter, {white, white, white});
    // Undoes the shift, so the grey symbol lands at its normal place over the white one.
    painter.restore();
    symbol(painter, {grey, grey, QColor(192, 192, 192)});
}
