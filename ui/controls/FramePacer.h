#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <chrono>

class QWidget;

// Repaints written readouts at most once per display frame. A readout may be written a
// thousand times a second on each of eight watches; the screen shows sixty frames, so
// every write only marks the readout and one timer shared by all of them repaints the
// marked ones. The timer runs only while some readout waits.
class TFramePacer final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFramePacer)

public:
    static TFramePacer& Shared();

    // Repaint widget at the next frame; asking again before then changes nothing.
    void Request(QWidget* widget);

    std::chrono::milliseconds Interval() const;
    void SetInterval(std::chrono::milliseconds interval);

private:
    explicit TFramePacer(QObject* parent);
    void Flush();

    QTimer timer_;
    QList<QPointer<QWidget>> waiting_;
};
