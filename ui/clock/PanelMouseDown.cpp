#include "ui/clock/PanelMouseDown.h"

#include <QEvent>
#include <QMouseEvent>

TPanelMouseDown::TPanelMouseDown(QObject* parent) : QObject(parent) {}

void TPanelMouseDown::SetHandler(TMouseDownHandler handler) {
    handler_ = std::move(handler);
}

bool TPanelMouseDown::eventFilter(QObject* watched, QEvent* event) {
    // The second press of a double click is a mouse-down as well.
    const bool down =
        event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (down && handler_) {
        handler_(watched, static_cast<QMouseEvent*>(event));
    }
    return false;
}
