#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "font/ReadoutFont.h"
#include "support/Child.h"
#include "support/MainWindowRig.h"
#include "ui/clock/ufraClock.h"
#include "ui/controls/GlyphButton.h"
#include "ui/controls/LedMatrix.h"
#include "ui/controls/SevenSegmentClock.h"
#include "ui/controls/SevenSegmentInteger.h"

namespace {

constexpr qreal kRatio = 2.0;

QImage Rgb(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

// The widget as painted on its screen (device pixels) and as painted at one pixel per unit.
QImage OnScreen(QWidget* widget) {
    return Rgb(widget->grab().toImage());
}

QImage AtRatioOne(QWidget* widget) {
    QImage image(widget->size(), QImage::Format_RGB32);
    image.setDevicePixelRatio(1.0);
    image.fill(Qt::magenta);
    widget->render(&image);
    return image;
}

// Where `fine` is not `coarse` with every pixel grown to a 2 × 2 block: a blurred edge, a
// shape out of proportion or out of place. Empty when there is nothing.
QString BlockMismatch(const QImage& fine, const QImage& coarse) {
    if (fine.size() != coarse.size() * 2) {
        return QString("size %1x%2 for %3x%4")
            .arg(fine.width())
            .arg(fine.height())
            .arg(coarse.width())
            .arg(coarse.height());
    }
    for (int y = 0; y < fine.height(); ++y) {
        for (int x = 0; x < fine.width(); ++x) {
            if (fine.pixel(x, y) != coarse.pixel(x / 2, y / 2)) {
                return QString("device pixel %1,%2").arg(x).arg(y);
            }
        }
    }
    return {};
}

// The smallest rectangle holding every pixel that is not the background colour.
QRect InkBox(const QImage& image, QRgb background) {
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != background) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

}  // namespace

class ScalingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QCOMPARE(qApp->devicePixelRatio(), kRatio);  // QT_SCALE_FACTOR=2 from the test's set-up
        InstallReadoutFontIn(fontFolder_.path().toStdString() + "/");
        rig_ = std::make_unique<MainWindowRig>();
        TfrmMain& w = rig_->frmMain;
        emit Child<TLedMatrix>(w, "lmClocks")->OnMouseDownIndicator(0, 1);  // watch 2 shown as well
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        Panel()->btnStart()->click();
        rig_->counter.Now += 37'234'567'890;  // 1:02:03.456789 at 10 MHz
        rig_->app.Engine().RefreshWatch(1, true, 0);
        Panel()->btnSnap()->click();
    }

    void cleanupTestCase() { rig_.reset(); }

    // Segments and indicators are whole rectangles: at ratio 2 each pixel of the ratio-1
    // painting becomes a sharp 2 × 2 block, in the same place.
    void paintedControlsScaleWithoutBlur_data() {
        QTest::addColumn<QString>("control");
        QTest::newRow("clock readout") << "SSC";
        QTest::newRow("microsecond digits") << "DMT";
        QTest::newRow("watch number") << "SSI";
        QTest::newRow("LED indicators") << "lmClocks";
    }

    void paintedControlsScaleWithoutBlur() {
        QFETCH(QString, control);
        QWidget* widget = control == "lmClocks"
                              ? static_cast<QWidget*>(Child<TLedMatrix>(rig_->frmMain, "lmClocks"))
                              : Panel()->findChild<QWidget*>(control);
        QVERIFY(widget != nullptr);
        const QImage fine = OnScreen(widget);
        QCOMPARE(fine.devicePixelRatio(), kRatio);
        QCOMPARE(BlockMismatch(fine, AtRatioOne(widget)), QString());
    }

    // The readouts sit where the layout puts them, in device pixels twice their position.
    void readoutsSitAtTwiceTheirPlace() {
        TfrmMain& w = rig_->frmMain;
        const QImage window = OnScreen(&w);
        QCOMPARE(window.size(), w.size() * 2);
        for (QWidget* readout :
             {static_cast<QWidget*>(Panel()->SSC()), static_cast<QWidget*>(Panel()->SSI())}) {
            const QImage own = OnScreen(readout);
            const QPoint at = readout->mapTo(&w, QPoint(0, 0)) * 2;
            QCOMPARE(window.copy(QRect(at, own.size())), own);
        }
    }

    // Text is drawn from the font at its own size for the screen: not a block copy, but as
    // large again in both directions.
    void labelTextGrowsInProportion_data() {
        QTest::addColumn<QString>("label");
        QTest::newRow("day count") << "lblDay";
        QTest::newRow("last snapshot") << "lblLast";
    }

    void labelTextGrowsInProportion() {
        QFETCH(QString, label);
        auto* widget = Panel()->findChild<QLabel*>(label);
        QVERIFY(widget != nullptr);
        const QImage fine = OnScreen(widget);
        const QImage coarse = AtRatioOne(widget);
        const QRect fineInk = InkBox(fine, fine.pixel(0, 0));
        const QRect coarseInk = InkBox(coarse, coarse.pixel(0, 0));
        QVERIFY(!coarseInk.isEmpty());
        QVERIFY2(qAbs(fineInk.width() - 2 * coarseInk.width()) <= 2,
                 qPrintable(QString("%1 vs %2").arg(fineInk.width()).arg(coarseInk.width())));
        QVERIFY2(qAbs(fineInk.height() - 2 * coarseInk.height()) <= 2,
                 qPrintable(QString("%1 vs %2").arg(fineInk.height()).arg(coarseInk.height())));
        QVERIFY(qAbs(fineInk.left() - 2 * coarseInk.left()) <= 2);
    }

private:
    TfraClock* Panel() const { return rig_->frmMain.FindPanel("pnlWatch1"); }

    QTemporaryDir fontFolder_;
    std::unique_ptr<MainWindowRig> rig_;
};

QTEST_MAIN(ScalingTest)
#include "tst_Scaling.moc"
