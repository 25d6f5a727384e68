#include <QMainWindow>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include "font/ReadoutFont.h"
#include "support/Child.h"
#include "support/MainWindowRig.h"
#include "ui/clock/ufraClock.h"
#include "ui/controls/LedMatrix.h"
#include "ui/main/StatusPanelBar.h"

namespace {

// Pages down the window's vertical scroll bars as a user does, with clicks on the track
// below the slider, as far as they go.
void PageToTheBottom(QWidget& window) {
    for (QScrollBar* bar : window.findChildren<QScrollBar*>()) {
        if (!bar->isVisible() || bar->orientation() != Qt::Vertical) {
            continue;
        }
        const QPoint track(bar->width() / 2, bar->height() - bar->width() - 2);
        for (int page = 0; page < 20; ++page) {
            QTest::mouseClick(bar, Qt::LeftButton, {}, track);
        }
    }
}

// Whether the whole of `widget` shows in its window's client area, and the window on
// its screen.
bool InView(QWidget* widget) {
    const QRect onScreen(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    QWidget* client = static_cast<QMainWindow*>(widget->window())->centralWidget();
    const QRect clientOnScreen(client->mapToGlobal(QPoint(0, 0)), client->size());
    return clientOnScreen.contains(onScreen) &&
           widget->screen()->availableGeometry().contains(widget->window()->frameGeometry());
}

}  // namespace

// Eight watches at twice the pixels on a screen 1,000 pixels high (500 at that scale): the
// window's design height does not fit.
class ScreenFitTest : public QObject {
    Q_OBJECT

private slots:
    void lowerWatchesAndStatusBarCanBeReached() {
        QTemporaryDir fontFolder;
        InstallReadoutFontIn(fontFolder.path().toStdString() + "/");
        MainWindowRig rig;
        TfrmMain& w = rig.frmMain;
        for (int column = 1; column < 8; ++column) {
            emit Child<TLedMatrix>(w, "lmClocks")->OnMouseDownIndicator(0, column);
        }
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.screen()->availableGeometry().height(), 500);
        QVERIFY2(w.frameGeometry().height() <= 500, qPrintable(QString::number(w.height())));
        QVERIFY(InView(w.FindPanel("pnlWatch1")));

        PageToTheBottom(w);
        QVERIFY(InView(w.FindPanel("pnlWatch8")));
        QVERIFY(InView(Child<StatusPanelBar>(w, "stbMain")));
        RemoveReadoutFont();
    }
};

QTEST_MAIN(ScreenFitTest)
#include "tst_ScreenFit.moc"
