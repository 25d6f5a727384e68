#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRegion>
#include <QTimer>
#include <chrono>

class QWidget;

// Repaints written readouts at most once per display frame. A burst of commands may
// write a readout thousands of times a second; the screen shows sixty frames, so every
// write only marks the readout and one timer shared by all of them repaints the marked
// ones. Writes paced a frame apart already (the ticks) are repainted in the same pass of
// the event loop, so they cost no timer wake-up of their own.
class TFramePacer final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFramePacer)

public:
    // While one lives, the writes made wait for its end, which repaints them at once with
    // any still waiting for the timer: for a pass of writes paced a frame apart already (a
    // tick's). A timer, even of 0 ms, would cost the pass another turn of the event loop,
    // and on Windows a posted message, or a timer thread, of its own.
    class TPacedWrites final {
    public:
        TPacedWrites();
        ~TPacedWrites();
        TPacedWrites(const TPacedWrites&) = delete;
        TPacedWrites& operator=(const TPacedWrites&) = delete;
    };

    static TFramePacer& Shared();

    // Repaint `area` of the widget (inside its frame; all of that when null) at the next
    // frame. Asking again before then adds to the area.
    void Request(QWidget* widget, const QRect& area = {});

    std::chrono::milliseconds Interval() const;
    void SetInterval(std::chrono::milliseconds interval);

private:
    explicit TFramePacer(QObject* parent);
    void Flush();

    QTimer timer_;
    QElapsedTimer sinceFlush_;
    std::chrono::milliseconds frame_;
    struct TWaiting {
        QPointer<QWidget> widget;
        QRegion area;
    };
    QList<TWaiting> waiting_;
    int pacedWrites_ = 0;  // the TPacedWrites alive
};
