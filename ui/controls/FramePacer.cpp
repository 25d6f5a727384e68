#include "ui/controls/FramePacer.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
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
    frame_ = ScreenFrame();
    connect(&timer_, &QTimer::timeout, this, &TFramePacer::Flush);
}

TFramePacer::TPacedWrites::TPacedWrites() {
    ++Shared().pacedWrites_;
}

TFramePacer::TPacedWrites::~TPacedWrites() {
    TFramePacer& pacer = Shared();
    if (--pacer.pacedWrites_ == 0 && !pacer.waiting_.isEmpty()) {
        pacer.timer_.stop();
        pacer.Flush();
    }
}

void TFramePacer::Request(QWidget* widget, const QRect& area) {
    // A write changes what is drawn inside the widget's frame, never the frame, which a
    // style may draw at some cost.
    const QRect inside = area.isNull() ? widget->contentsRect() : area & widget->contentsRect();
    const auto waiting = std::find_if(waiting_.begin(), waiting_.end(),
                                      [widget](const TWaiting& w) { return w.widget == widget; });
    if (waiting != waiting_.end()) {
        waiting->area += inside;
    } else {
        waiting_.append({widget, inside});
    }
    if (pacedWrites_ > 0 || timer_.isActive()) {
        return;
    }
    // A quarter frame of slack: ticks paced on the frame grid arrive with some jitter.
    const auto since = std::chrono::milliseconds(sinceFlush_.isValid() ? sinceFlush_.elapsed() : 0);
    const bool frameOver = !sinceFlush_.isValid() || since >= frame_ - frame_ / 4;
    timer_.start(frameOver ? std::chrono::milliseconds(0) : frame_ - since);
}

std::chrono::milliseconds TFramePacer::Interval() const {
    return frame_;
}

void TFramePacer::SetInterval(std::chrono::milliseconds interval) {
    frame_ = interval;
}

void TFramePacer::Flush() {
    sinceFlush_.start();
    const QList<TWaiting> due = std::exchange(waiting_, {});
    for (const TWaiting& waiting : due) {
        if (waiting.widget.isNull()) {
            continue;
        }
#ifdef Q_OS_WIN
        // Painted now, in this turn of the event loop: a posted update would cost a posted
        // message and the wake-ups around it, each a call to the wine server under Wine.
        waiting.widget->repaint(waiting.area);
#else
        // Posted: the window then paints every readout due in one pass and sends it to the X
        // server at once, where a repaint each would send it piece by piece.
        waiting.widget->update(waiting.area);
#endif
    }
}
