/*
 * Remembers which watched object took the last left press and calls the handler if the release
 * reaches that same object; no event is held back.
 */
#include "ui/about/ClickFilter.h"

#include <QMouseEvent>
#include <QWidget>

TClickFilter::TClickFilter(QObject* parent, THandler handler)
    : QObject(parent), handler_(std::move(handler)) {}

void TClickFilter::Watch(QObject* control) {
    control->installEventFilter(this);
}

bool TClickFilter::eventFilter(QObject* watched, QEvent* event) {
    // With the press forgotten, the release that ends a double click calls nothing.
    if (event->type() == QEvent::MouseButtonDblClick) {
        // Qt delivers the second press of a double click before this event.
        pressed_ = nullptr;
        return false;
    }
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease) {
        return false;
    }
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton) {
        return false;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        pressed_ = watched;
        return false;
    }
    const bool clicked = watched == pressed_;
    pressed_ = nullptr;
    const auto* widget = qobject_cast<QWidget*>(watched);
    // The pressed widget gets the release even when the pointer has left it, so the
    // widget-relative position must be tested too.
    if (clicked && widget != nullptr && widget->rect().contains(mouse->position().toPoint())) {
        handler_(watched);
    }
    return false;
}
