/*
 * Draws text in the readout font into an off-screen image and judges the glyphs by their metrics
 * and lit pixels. The font is installed once for the whole run, and ReadoutFont() then asks Qt for
 * it by family name, so the install has to come before the first test. Render paints green lines
 * on black, LitSpan measures how far the lit pixels reach, and the tests compare those spans or
 * save the picture.
 */
#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include "font/ReadoutFont.h"

namespace {

constexpr int kPixelSize = 48;

QFont ReadoutFont() {
    QFont font(ReadoutFontFamily);
    font.setPixelSize(kPixelSize);
    return font;
}

QImage Render(const QStringList& lines) {
    const QFontMetrics metrics(ReadoutFont());
    // One row per line, its height plus 8 pixels, and 8 more as a margin; the width is fixed, so
    // text reaching past 900 pixels would be cut off.
    QImage image(900, (metrics.height() + 8) * lines.size() + 8, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setFont(ReadoutFont());
    painter.setPen(QColor(0, 255, 0));
    int baseline = 8 + metrics.ascent();
    for (const QString& line : lines) {
        painter.drawText(8, baseline, line);
        baseline += metrics.height() + 8;
    }
    return image;
}

// Leftmost and rightmost lit columns, as a fraction of the advance of one wide cell.
std::pair<double, double> LitSpan(const QString& text) {
    const QImage image = Render({text});
    // Start values that any lit pixel replaces. With none, last stays -1 and the second result is
    // negative, which screenshot() relies on to notice a blank glyph.
    int first = image.width();
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGreen(image.pixel(x, y)) > 128) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    // The 8 taken off below is Render's left margin: with an advance of 30, a first lit column at
    // x = 29 gives (29 - 8) / 30 = 0.7.
    const double advance = QFontMetrics(ReadoutFont()).horizontalAdvance('0');
    return {(first - 8) / advance, (last - 8) / advance};
}

}  // namespace

class ReadoutFontRenderTest final : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder_;

private slots:
    void initTestCase() {
        InstallReadoutFontIn(folder_.path().toStdString());
        QVERIFY(ReadoutFontRegistered());
    }

    void cleanupTestCase() { RemoveReadoutFont(); }

    void labelsGetOurFamilyForEveryPrintableCharacter() {
        // QFontInfo tells which font Qt really matched, while QFont would only repeat the name
        // asked for, so a substitute shows up here.
        QCOMPARE(QFontInfo(ReadoutFont()).family(), QString(ReadoutFontFamily));
        const QFontMetrics metrics(ReadoutFont());
        for (char32_t c = U' '; c <= U'~'; ++c) {
            QVERIFY2(metrics.inFontUcs4(c), qPrintable(QString::number(c)));
        }
    }

    void digitsShareOneWidthAndSeparatorsAreNarrow() {
        const QFontMetrics metrics(ReadoutFont());
        const int digit = metrics.horizontalAdvance('0');
        for (char c = '1'; c <= '9'; ++c) {
            QCOMPARE(metrics.horizontalAdvance(c), digit);
        }
        QVERIFY(metrics.horizontalAdvance(':') < digit);
        QVERIFY(metrics.horizontalAdvance('.') < digit);
    }

    void segmentsSitWhereASevenSegmentDisplayHasThem() {
        // "1" lights only the right-hand column; "8" reaches from the left column to the right.
        const auto [oneLeft, oneRight] = LitSpan("1");
        QVERIFY2(oneLeft > 0.6, qPrintable(QString::number(oneLeft)));
        const auto [eightLeft, eightRight] = LitSpan("8");
        QVERIFY2(eightLeft < 0.2 && eightRight > 0.75,
                 qPrintable(QString("%1..%2").arg(eightLeft).arg(eightRight)));
        // Both digits must end at the same right-hand column, to within a twentieth of a cell.
        QVERIFY(std::abs(oneRight - eightRight) < 0.05);
    }

    // Every printable character draws in our face, and the sheet of them is saved for
    // looking at.
    void screenshot() {
        const QFontMetrics metrics(ReadoutFont());
        // Space is left out: it lights no pixel, so the LitSpan condition would fail for it.
        for (char c = '!'; c <= '~'; ++c) {
            QVERIFY2(metrics.inFont(QChar(c)) && LitSpan(QString(QChar(c))).second >= 0,
                     qPrintable(QString(QChar(c))));
        }
        const QImage image = Render({"01:23:45", "0000 DAY", "DATE 2026-12-17", "Fri",
                                     "+00.00.00.000", "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
                                     "abcdefghijklmnopqrstuvwxyz", "!\"#$%&'()*+,-./:;<=>?@",
                                     "[\\]^_`{|}~ \u00b0\u00b7\u2013\u2014\u2018\u2019\u201c"
                                     "\u201d\u2026"});
        QVERIFY(QDir().mkpath(STOPWATCH_SCREENSHOT_DIR));
        QVERIFY(image.save(STOPWATCH_SCREENSHOT_DIR "/readout_font.png"));
    }
};

QTEST_MAIN(ReadoutFontRenderTest)
#include "ReadoutFontRenderTest.moc"
