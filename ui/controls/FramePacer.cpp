#include "ui/controls/FramePacer.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>
#include <utility>

namespace {

std::chrono::milliseconds ScreenFrame() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double rate = screen != nullptr ? screen->refreshRate() : 0.0;
    if (rate < 1.0) {
        return std::chrono::milliseconds(16);
    }
    return std::chrono::milliseconds(std::lround(1000.0 / rate));
}

}  // namespace

TFramePacer& TFramePacer::Shared() {
    // Owned by the application, so it goes before the event loop does.
    static QPointer<TFramePacer> shared;
    if (shared.isNull()) {
        shared = new TFramePacer(QCoreApplication::instance());
    }
    return *shared;
}

TFramePacer::TFramePacer(QObject* parent) : QObject(parent) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(ScreenFrame());
    connect(&timer_, &QTimer::timeout, this, &TFramePacer::Flush);
}

void TFramePacer::Request(QWidget* widget) {
    if (!waiting_.contains(widget)) {
        waiting_.append(widget);
    }
    if (!timer_.isActive()) {
        timer_.start();
    }
}

std::chrono::milliseconds TFramePacer::Interval() const {
    return timer_.intervalAsDuration();
}

void TFramePacer::SetInterval(std::chrono::milliseconds interval) {
    timer_.setInterval(interval);
}

void TFramePacer::Flush() {
    const QList<QPointer<QWidget>> due = std::exchange(waiting_, {});
    for (const QPointer<QWidget>& widget : due) {
        if (!widget.isNull()) {
            widget->update();
        }
    }
}
