#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName("Stopwatch");
    QWidget placeholder;
    placeholder.setWindowTitle("Stopwatch");
    placeholder.show();
    return QApplication::exec();
}
