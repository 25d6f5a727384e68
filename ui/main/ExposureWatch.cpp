/*
 * Passes visibility-related events of the watched windows to one callback, which learns neither
 * the window nor the event.
 */
#include "ui/main/ExposureWatch.h"

#include <QEvent>
#include <utility>

TExposureWatch::TExposureWatch(QObject* parent, std::function<void()> changed)
    : QObject(parent), changed_(std::move(changed)) {}

void TExposureWatch::Watch(QObject* window) {
    if (window != nullptr) {
        window->installEventFilter(this);
    }
}

bool TExposureWatch::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Expose:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::WindowStateChange:
            // Runs before the window itself handles the event; an empty changed_ would throw here.
            changed_();
            break;
        default:
            break;
    }
    // The base filter returns false, so the window still receives the event.
    return QObject::eventFilter(watched, event);
}
