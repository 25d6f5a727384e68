/*
 * Checks the toolbar's indicator matrix, the glyph button and the pictures drawn for buttons and
 * commands, without any window of the program. Clicks are sent at chosen pixels and the matrix's
 * signals recorded, while looks are judged by the pixels of a grabbed widget or of the picture
 * itself. The pixel positions in the matrix tests follow from its layout: an indicator of 16 px
 * and a gap of 2 px put column n at x = 18 n.
 */
#include <QPixmapCache>
#include <QSignalSpy>
#include <QtTest>
#include <stdexcept>

#include "ui/controls/CommandImages.h"
#include "ui/controls/GlyphButton.h"
#include "ui/controls/Glyphs.h"
#include "ui/controls/LedMatrix.h"

namespace {

// The toolbar's matrix: one row of eight 16 × 11 indicators, 2 px apart.
void MakeToolbarMatrix(TLedMatrix& matrix) {
    // Eight indicators and seven gaps take 8 × 16 + 7 × 2 = 142 px, so the last 2 px of the width
    // belong to no indicator.
    matrix.resize(144, 11);
    matrix.SetIndicatorSize(QSize(16, 11));
    matrix.SetOuterMargin(0);
    matrix.SetSpacing(2, 0);
}

QImage ImageOf(QWidget& widget) {
    return widget.grab().toImage();
}

// Whether a picture has drawn pixels, and whether all of them are shades of grey.
struct TInk {
    bool drawn = false;
    bool grey = true;
};

// Fully transparent pixels are skipped, as their colour is never seen. A picture with nothing
// drawn keeps grey at true, so callers must look at drawn as well.
TInk InkOf(const QImage& picture) {
    TInk ink;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            if (pixel.alpha() == 0) {
                continue;
            }
            ink.drawn = true;
            ink.grey = ink.grey && pixel.red() == pixel.green() && pixel.green() == pixel.blue();
        }
    }
    return ink;
}

}  // namespace

class TestControls final : public QObject {
    Q_OBJECT

private slots:
    void anyButtonOverAnIndicatorReportsIt();
    void outsideTheMatrixThrows_data();
    void outsideTheMatrixThrows();
    void indicatorsStartUnlitAndLightInLime();
    void glyphButtonShowsTheHalfForItsState();
    void buttonGlyphsHaveAGreyedDisabledLook();
    void commandImagesAreDistinctAtBothSizes();
    void picturesAreDrawnOnceAndOutlastQtsCache();
};

void TestControls::anyButtonOverAnIndicatorReportsIt() {
    TLedMatrix matrix(1, 8);
    MakeToolbarMatrix(matrix);
    QSignalSpy spy(&matrix, &TLedMatrix::OnMouseDownIndicator);

    QTest::mouseClick(&matrix, Qt::LeftButton, {}, QPoint(8, 5));              // column 0
    // x = 69 and y = 10 are the last column and row of this indicator, which spans 54 to 69.
    QTest::mouseClick(&matrix, Qt::RightButton, {}, QPoint(3 * 18 + 15, 10));  // column 3
    // x = 126 is the first pixel of the last indicator, at its top edge.
    QTest::mouseClick(&matrix, Qt::MiddleButton, {}, QPoint(7 * 18, 0));       // column 7
    QTest::mouseClick(&matrix, Qt::LeftButton, {}, QPoint(3 * 18, 5));         // column 3 again
    // The first indicator ends at 15 and the second starts at 18, so 16 is the first pixel between
    // them.
    QTest::mouseClick(&matrix, Qt::LeftButton, {}, QPoint(16, 5));             // the gap
    // The last indicator ends at 7 × 18 + 15 = 141.
    QTest::mouseClick(&matrix, Qt::RightButton, {}, QPoint(143, 5));           // past the end

    // Six clicks, of which the last two miss and must send no signal.
    QCOMPARE(spy.count(), 4);
    // The signal carries the row first and the column second.
    const QList<int> columns = {spy[0][1].toInt(), spy[1][1].toInt(), spy[2][1].toInt(),
                                spy[3][1].toInt()};
    QCOMPARE(columns, QList<int>({0, 3, 7, 3}));
    for (const QList<QVariant>& signal : spy) {
        QCOMPARE(signal[0].toInt(), 0);
    }
    // The matrix only reports a press: lighting an indicator is the window's decision.
    for (int col = 0; col < 8; ++col) {
        QVERIFY2(!matrix.Active(0, col), qPrintable(QString::number(col)));
    }
}

void TestControls::outsideTheMatrixThrows_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::newRow("row -1") << -1 << 0;
    QTest::newRow("row 1") << 1 << 0;
    QTest::newRow("column -1") << 0 << -1;
    QTest::newRow("column 8") << 0 << 8;
}

void TestControls::outsideTheMatrixThrows() {
    QFETCH(int, row);
    QFETCH(int, col);
    TLedMatrix matrix(1, 8);
    // Turns the outcome of a call into text, so a call that does not throw fails the comparison
    // with a readable message. Another kind of exception is not caught here and fails the test by
    // itself.
    auto message = [](auto&& call) -> std::string {
        try {
            call();
        } catch (const std::out_of_range& error) {
            return error.what();
        }
        return "no error";
    };
    // Reading and writing are tried separately, since each has to check its indices itself.
    QCOMPARE(message([&] { (void)matrix.Active(row, col); }), std::string("Index out of bounds"));
    QCOMPARE(message([&] { matrix.SetActive(row, col, true); }),
             std::string("Index out of bounds"));
}

void TestControls::indicatorsStartUnlitAndLightInLime() {
    TLedMatrix matrix(1, 8);
    MakeToolbarMatrix(matrix);
    for (int col = 0; col < 8; ++col) {
        QVERIFY(!matrix.Active(0, col));
    }
    matrix.SetActive(0, 2, true);
    const QImage face = ImageOf(matrix);
    // The middle of column 2, at x = 44. Its neighbour at x = 26 must keep the unlit shade, which
    // shows that just one indicator was lit.
    QCOMPARE(face.pixelColor(2 * 18 + 8, 5), QColor(0, 255, 0));
    QCOMPARE(face.pixelColor(1 * 18 + 8, 5), QColor(0, 85, 0));
}

void TestControls::glyphButtonShowsTheHalfForItsState() {
    // Two pictures side by side, the left half red and the right half blue, so the colour in the
    // middle of the button tells which half was painted.
    QImage picture(48, 24, QImage::Format_RGB32);
    picture.fill(QColor(255, 0, 0));
    for (int y = 0; y < 24; ++y) {
        for (int x = 24; x < 48; ++x) {
            picture.setPixelColor(x, y, QColor(0, 0, 255));
        }
    }
    TGlyphButton button;
    button.resize(32, 32);
    button.SetGlyph(QPixmap::fromImage(picture));
    // An enabled button takes the left half, a disabled one the right.
    QCOMPARE(ImageOf(button).pixelColor(16, 16), QColor(255, 0, 0));
    button.setEnabled(false);
    QCOMPARE(ImageOf(button).pixelColor(16, 16), QColor(0, 0, 255));
}

void TestControls::buttonGlyphsHaveAGreyedDisabledLook() {
    // Each glyph holds two 24 px pictures in the same arrangement, coloured on the left and grey
    // on the right.
    for (const QPixmap& glyph : {StartGlyph(), PauseGlyph(), StopGlyph(), SnapGlyph()}) {
        QCOMPARE(glyph.size(), QSize(48, 24));
        const QImage picture = glyph.toImage();
        const TInk enabled = InkOf(picture.copy(0, 0, 24, 24));
        const TInk disabled = InkOf(picture.copy(24, 0, 24, 24));
        QVERIFY(enabled.drawn && !enabled.grey);
        // drawn is needed here, because an empty half would also count as grey.
        QVERIFY(disabled.drawn && disabled.grey);
    }
}

void TestControls::commandImagesAreDistinctAtBothSizes() {
    for (const int size : {kSmallImageSize, kMiddleImageSize}) {
        // Started anew for each size, so pictures are compared with others of their own size.
        QList<QImage> seen;
        for (int index = 0; index < kCommandImageCount; ++index) {
            const QImage image = CommandImage(index, size).toImage();
            QCOMPARE(image.size(), QSize(size, size));
            QVERIFY(InkOf(image).drawn);
            QVERIFY2(!seen.contains(image), qPrintable(QString::number(index)));
            seen << image;
        }
        // One index below the range and one past its end give a null pixmap.
        QVERIFY(CommandImage(-1, size).isNull());
        QVERIFY(CommandImage(kCommandImageCount, size).isNull());
    }
}

// Every panel and menu shares one drawing of each picture, and emptying Qt's pixmap cache, as
// the program does while no window shows, leaves them.
void TestControls::picturesAreDrawnOnceAndOutlastQtsCache() {
    // cacheKey names the pixmap's data, so equal keys mean the same drawing. Only the keys are
    // kept, not the pixmaps, so the test does not itself hold the drawings in memory while the
    // cache is emptied.
    const qint64 glyph = StartGlyph().cacheKey();
    const qint64 image = CommandImage(0, kSmallImageSize).cacheKey();
    QCOMPARE(StartGlyph().cacheKey(), glyph);
    QPixmapCache::clear();
    QCOMPARE(StartGlyph().cacheKey(), glyph);
    QCOMPARE(CommandImage(0, kSmallImageSize).cacheKey(), image);
}

QTEST_MAIN(TestControls)
#include "tst_controls.moc"
