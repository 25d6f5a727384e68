#pragma once

#include <QEvent>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>
#include <QScreen>
#include <QWidget>

// The regions a widget repaints, as its paint events give them.
class PaintedRegions final : public QObject {
public:
    explicit PaintedRegions(QWidget* widget) { widget->installEventFilter(this); }
    QList<QRegion> regions;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            regions << static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }
};

// What a top-level widget shows on the offscreen platform: its backing store, where a
// repaint of part of it leaves the rest as it was, unlike QWidget::grab, which paints it
// all anew.
inline QImage OnScreen(QWidget& window) {
    return window.screen()
        ->grabWindow(window.winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}
