#include <QFontInfo>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include "font/ReadoutFont.h"
#include "ui/clock/ufraClock.h"
#include "ui/controls/SevenSegmentClock.h"
#include "ui/controls/SevenSegmentInteger.h"

#include "AboutFixture.h"

namespace {

// A point where the named control of the About box's clock shows itself, in its own
// coordinates, clear of the controls above it.
QPoint VisiblePointOf(const QString& name) {
    if (name == QStringLiteral("pnlClock")) {
        return {10, 50};  // left of the readouts, below the week number
    }
    if (name == QStringLiteral("pnlDigital")) {
        return {200, 5};  // where the hidden lblDiff would be
    }
    if (name == QStringLiteral("DMT")) {
        return {50, 10};  // right of the clock readout that covers its first cell
    }
    return {5, 5};
}

// Brighter than green (0, 128, 0) or teal can be, even where text is anti-aliased.
bool IsLime(QColor c) {
    return c.green() > 200 && c.red() < 60 && c.blue() < 60;
}
bool IsAqua(QColor c) {
    return c.green() > 200 && c.blue() > 200 && c.red() < 60;
}

bool HasPixel(const QImage& image, const QRect& area, bool (*wanted)(QColor)) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (wanted(image.pixelColor(x, y))) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

class AboutBoxTest final : public QObject {
    Q_OBJECT

private:
    QTemporaryDir fontFolder_;

private slots:
    void initTestCase() {
        InstallReadoutFontIn(fontFolder_.path().toStdString());
        QVERIFY(ReadoutFontRegistered());
    }

    void cleanupTestCase() { RemoveReadoutFont(); }

    // Hidden or shown, running or frozen: the two properties change independently.
    void showingRunsTheClockAndAClickFreezesIt() {
        AboutFixture f(LeapDayAt(14, 5, 8, 250));
        TfraClock& clock = *f.frmAbout.fraClock();
        QVERIFY(f.frmAbout.isHidden());
        QVERIFY(!f.app.AboutClockRunning());
        f.TickToDivisor(LeapDayAt(14, 5, 8, 250));
        QCOMPARE(clock.SSC()->Time(), 0.0);

        f.frmMain.FindAction("actAbout")->trigger();
        QVERIFY(f.frmAbout.isVisible());
        f.TickToDivisor(LeapDayAt(14, 5, 8, 250));
        QCOMPARE(clock.SSC()->Time(), LeapDayAt(14, 5, 8, 250));

        f.frmAbout.SSC1Click(clock.SSC());
        f.TickToDivisor(LeapDayAt(14, 5, 10, 5));
        QCOMPARE(clock.SSC()->Time(), LeapDayAt(14, 5, 8, 250));
        // Frozen, the date labels still follow the clock.
        QCOMPARE(clock.DMT()->Value(), 1'250'000);
        clock.lblDay()->clear();
        f.Tick(LeapDayAt(14, 5, 10, 6));
        QCOMPARE(clock.lblDay()->text(), QStringLiteral("DATE 2008-02-29"));

        // The About command on a box already shown only brings it to the front.
        f.frmMain.FindAction("actAbout")->trigger();
        QVERIFY(!f.app.AboutClockRunning());

        f.frmAbout.Button1()->click();
        QVERIFY(f.frmAbout.isHidden());
        QVERIFY(!f.app.AboutClockRunning());
        f.TickToDivisor(LeapDayAt(14, 5, 11, 0));
        QCOMPARE(clock.SSC()->Time(), LeapDayAt(14, 5, 8, 250));

        f.frmMain.FindAction("actAbout")->trigger();
        QVERIFY(f.app.AboutClockRunning());
        f.TickToDivisor(LeapDayAt(14, 5, 12, 0));
        QCOMPARE(clock.SSC()->Time(), LeapDayAt(14, 5, 12, 0));

        // Hidden while running, the time readouts keep following the clock.
        f.frmAbout.Button1()->click();
        f.TickToDivisor(LeapDayAt(14, 5, 13, 0));
        QCOMPARE(clock.SSC()->Time(), LeapDayAt(14, 5, 13, 0));
    }

    void clicksOnTheClockToggleIt_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("doubleClick");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<bool>("toggles");

        for (const char* name : {"pnlClock", "lblDay", "SSI", "pnlDigital", "DMT", "SSC"}) {
            QTest::newRow(name) << name << false << Qt::LeftButton << true;
        }
        QTest::newRow("lblLast") << "lblLast" << false << Qt::LeftButton << false;
        QTest::newRow("lblSeq") << "lblSeq" << false << Qt::LeftButton << false;
        QTest::newRow("right button") << "SSC" << false << Qt::RightButton << false;
        QTest::newRow("double click toggles once") << "SSC" << true << Qt::LeftButton << true;
    }

    void clicksOnTheClockToggleIt() {
        QFETCH(QString, control);
        QFETCH(bool, doubleClick);
        QFETCH(Qt::MouseButton, button);
        QFETCH(bool, toggles);
        AboutFixture f(LeapDayAt(14, 5, 8, 250));
        f.frmAbout.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.frmAbout));
        auto* target = f.frmAbout.fraClock()->findChild<QWidget*>(control);
        QVERIFY(target != nullptr);

        // Through the window, as the window system delivers them: the press goes to the
        // control under the pointer, and a double click is two presses and releases.
        QWindow* window = f.frmAbout.windowHandle();
        const QPoint where = target->mapTo(&f.frmAbout, VisiblePointOf(control));
        if (doubleClick) {
            QTest::mouseDClick(window, button, {}, where);
        } else {
            QTest::mouseClick(window, button, {}, where);
        }
        QCOMPARE(f.app.AboutClockRunning(), !toggles);
    }

    void enterEscAndTheCloseBoxHideTheBox_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
        QTest::newRow("close box") << 0;
    }

    void enterEscAndTheCloseBoxHideTheBox() {
        QFETCH(int, key);
        AboutFixture f(LeapDayAt(14, 5, 8, 250));
        f.frmAbout.show();
        QVERIFY(QTest::qWaitForWindowActive(&f.frmAbout));
        f.frmAbout.SSC1Click(nullptr);

        if (key == 0) {
            f.frmAbout.close();
        } else {
            QTest::keyClick(&f.frmAbout, static_cast<Qt::Key>(key));
        }
        // Closing hides the box; nothing would ever destroy it.
        QVERIFY(!f.frmAbout.testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(f.frmAbout.isHidden());
        QVERIFY(!f.app.AboutClockRunning());
    }

    // Look at the picture: seven-segment glyphs of our font on the labels, lime date and
    // clock, aqua week number, the icon at the left, the centred lines below (the website
    // line only in a build that has a web host).
    void screenshot() {
        AboutFixture f(LeapDayAt(14, 5, 8, 250));
        f.frmAbout.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.frmAbout));
        f.TickToDivisor(LeapDayAt(14, 5, 8, 250));
        TfraClock& clock = *f.frmAbout.fraClock();

        QCOMPARE(f.frmAbout.size(), QSize(358, 203));
        QCOMPARE(QFontInfo(clock.lblDay()->font()).family(), QString(ReadoutFontFamily));
        QVERIFY(!f.frmAbout.Image1()->pixmap().isNull());
        const QString host = QStringLiteral(STOPWATCH_WEB_HOST);
        const QStringList lines = f.frmAbout.memInfo()->toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), host.isEmpty() ? 5 : 6);
        // The project's one version, the one the package and the executables carry.
        QCOMPARE(lines.at(1), QStringLiteral("Version " STOPWATCH_VERSION));
        QCOMPARE(lines.contains(QStringLiteral("Website: ") + host), !host.isEmpty());
        QCOMPARE(lines.last(), QStringLiteral("Email: " STOPWATCH_SUPPORT_EMAIL));

        const QImage image = f.frmAbout.grab().toImage();
        QVERIFY(image.save(QStringLiteral(STOPWATCH_SCREENSHOT_DIR "/about_box.png")));
        const QPoint panel = clock.pnlClock()->mapTo(&f.frmAbout, QPoint(0, 0));
        QVERIFY(HasPixel(image, clock.lblDay()->geometry().translated(panel), IsLime));
        QVERIFY(HasPixel(image, clock.lblLast()->geometry().translated(panel), IsLime));
        QVERIFY(HasPixel(image, clock.SSI()->geometry().translated(panel), IsAqua));
    }
};

QTEST_MAIN(AboutBoxTest)
#include "AboutBoxTest.moc"
