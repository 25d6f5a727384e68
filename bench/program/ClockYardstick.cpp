// The least a Qt program on X11 pays to show a live millisecond clock: a bare widget
// that repaints the time of day every N ms (16 by default). The wake-up measure runs it
// beside the program as its yardstick.
#include <QApplication>
#include <QPainter>
#include <QTime>
#include <QTimer>
#include <QWidget>

namespace {

class ClockText final : public QWidget {
public:
    explicit ClockText(int intervalMs) {
        resize(240, 60);
        connect(&timer_, &QTimer::timeout, this, qOverload<>(&QWidget::update));
        timer_.start(intervalMs);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawText(rect(), Qt::AlignCenter, QTime::currentTime().toString("hh:mm:ss.zzz"));
    }

private:
    QTimer timer_;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int interval = argc > 1 ? QString(argv[1]).toInt() : 16;
    ClockText clock(interval > 0 ? interval : 16);
    clock.setWindowTitle("Clock yardstick");
    clock.show();
    return QApplication::exec();
}
