// The least a Qt program pays to show a live millisecond clock: a bare widget that
// repaints the time of day every N ms (16 by default). The wake-up measures run it beside
// the program as its yardstick; with N = 0 it is an idle window that never repaints by itself.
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
        if (intervalMs > 0) {
            timer_.start(intervalMs);
        }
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
    ClockText clock(argc > 1 ? QString(argv[1]).toInt() : 16);
    clock.setWindowTitle("Clock yardstick");
    clock.show();
    return QApplication::exec();
}
