/*
 * Waits for the window's first exposure, then queues one call of `then_`; as a child of the
 * window, it is destroyed with it, which also drops a call still queued.
 */
#include "ui/FirstFrame.h"

#include <QEvent>
#include <QWindow>
#include <utility>

TFirstFrame::TFirstFrame(QWindow* window, std::function<void()> then)
    : QObject(window), then_(std::move(then)) {
    window->installEventFilter(this);
}

bool TFirstFrame::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
        // Later exposures must not queue a second call.
        watched->removeEventFilter(this);
        // Queued, so that it runs once the exposure has been painted.
        QMetaObject::invokeMethod(
            this,
            [this] {
                then_();
                deleteLater();
            },
            Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}
