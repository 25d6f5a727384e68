// Showing and hiding watches, the layout that stacks them, the bars, transparency
// and dragging the window by its body.
#include <QAccessible>
#include <QAction>
#include <QFileInfo>
#include <QGroupBox>
#include <QIcon>
#include <QMenuBar>
#include <QProxyStyle>
#include <QUrl>
#include <QtTest>

#include "engine/tick/TThreadTimers.h"
#include "platform/LocalClock.h"
#include "support/Child.h"
#include "support/EventCounter.h"
#include "support/MainWindowFixture.h"
#include "support/PaintedRegions.h"
#include "support/PanelReadout.h"
#include "ui/InterfaceLanguage.h"
#include "ui/about/ufrmAbout.h"
#include "ui/clock/ufraClock.h"
#include "ui/controls/GlyphButton.h"
#include "ui/controls/LedMatrix.h"
#include "ui/main/StatusPanel.h"
#include "ui/main/StatusPanelBar.h"
#include "ui/snapshot/ufrmSnapshot.h"

class WindowLayoutTest : public MainWindowFixture {
    Q_OBJECT

private slots:
    void arrange_data();
    void arrange();
    void anyButtonOnTheMatrixFlipsAWatch_data();
    void anyButtonOnTheMatrixFlipsAWatch();
    void hiddenWatchComesBackInItsPlace();
    void startingAHiddenWatchShowsIt();
    void transparency_data();
    void transparency();
    void dragByTheWindowBody_data();
    void dragByTheWindowBody();
    void helpWithoutALauncherSaysWhereThePageIs_data();
    void helpWithoutALauncherSaysWhereThePageIs();
    void helpOpensTheGuideInTheWindowsLanguage_data();
    void helpOpensTheGuideInTheWindowsLanguage();
    void longStatusMessageCanBeReadWhole_data();
    void longStatusMessageCanBeReadWhole();
    void newClockTextLeavesThePanelFrameAlone();
    void newClockTextRepaintsItsChangedEndAlone_data();
    void newClockTextRepaintsItsChangedEndAlone();
    void screenshots();

private:
    void ShowAndWait();
    void PressIndicator(int watch, Qt::MouseButton button = Qt::LeftButton);
    void ShowWatches(const QList<int>& watches);
    void Choose(const char* item) { Window().FindMenuItem(item)->trigger(); }
    void VerifyStack(const QList<int>& watches);
};

void WindowLayoutTest::ShowAndWait() {
    Window().show();
    Window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Window()));
}

void WindowLayoutTest::PressIndicator(int watch, Qt::MouseButton button) {
    TLedMatrix* matrix = Child<TLedMatrix>(Window(), "lmClocks");
    QTest::mousePress(matrix, button, {}, matrix->IndicatorRect(0, watch - 1).center());
    QTest::mouseRelease(matrix, button, {}, matrix->IndicatorRect(0, watch - 1).center());
}

// Presses the indicators that differ from the wanted set, as a user would.
void WindowLayoutTest::ShowWatches(const QList<int>& watches) {
    for (int n = 1; n <= kWatchCount; ++n) {
        if (Child<TLedMatrix>(Window(), "lmClocks")->Active(0, n - 1) != watches.contains(n)) {
            PressIndicator(n);
        }
    }
}

// The given watches, and only they, are shown, lit, and stacked in watch order from
// the top of the group box's client area.
void WindowLayoutTest::VerifyStack(const QList<int>& watches) {
    int row = 0;
    for (int n = 1; n <= kWatchCount; ++n) {
        const bool shown = watches.contains(n);
        QCOMPARE(Child<TLedMatrix>(Window(), "lmClocks")->Active(0, n - 1), shown);
        QCOMPARE(Panel(n)->isHidden(), !shown);
        if (shown) {
            QCOMPARE(Panel(n)->geometry(), QRect(2, 15 + row * 64, 393, 64));
            ++row;
        }
    }
}

void WindowLayoutTest::arrange_data() {
    QTest::addColumn<QList<int>>("watches");
    QTest::addColumn<bool>("toolbar");
    QTest::addColumn<bool>("statusbar");
    QTest::addColumn<int>("boxTop");
    QTest::addColumn<int>("boxHeight");
    QTest::addColumn<int>("clientHeight");

    const QList<int> all{1, 2, 3, 4, 5, 6, 7, 8};
    QTest::newRow("start-up") << QList<int>{1} << true << true << 33 << 84 << 144;
    QTest::newRow("none, both bars") << QList<int>{} << true << true << 33 << 20 << 80;
    QTest::newRow("none, no bars") << QList<int>{} << false << false << 3 << 20 << 31;
    QTest::newRow("all, both bars") << all << true << true << 33 << 532 << 592;
    QTest::newRow("all, no toolbar") << all << false << true << 3 << 532 << 562;
    QTest::newRow("all, no status bar") << all << true << false << 33 << 532 << 573;
    QTest::newRow("2 5 8, no bars") << QList<int>{2, 5, 8} << false << false << 3 << 212 << 223;
}

void WindowLayoutTest::arrange() {
    QFETCH(QList<int>, watches);
    QFETCH(bool, toolbar);
    QFETCH(bool, statusbar);
    QFETCH(int, boxTop);
    QFETCH(int, boxHeight);
    QFETCH(int, clientHeight);
    TfrmMain& w = Window();
    ShowAndWait();

    ShowWatches(watches);
    if (!toolbar) {
        Choose("oolbar1");
    }
    if (!statusbar) {
        Choose("Statusbar1");
    }
    QCoreApplication::processEvents();

    VerifyStack(watches);
    QCOMPARE(Child<QGroupBox>(w, "GroupBox1")->geometry(), QRect(4, boxTop, 397, boxHeight));
    QCOMPARE(Child<QWidget>(w, "tbMain")->isVisible(), toolbar);
    QCOMPARE(Child<StatusPanelBar>(w, "stbMain")->isVisible(), statusbar);
    if (statusbar) {
        QCOMPARE(Child<StatusPanelBar>(w, "stbMain")->geometry(),
                 QRect(0, clientHeight - 19, 408, 19));
    }
    // The menu bar lies above the client area, outside it.
    QCOMPARE(w.centralWidget()->geometry(),
             QRect(0, w.menuBar()->geometry().bottom() + 1, 408, clientHeight));
    QTRY_COMPARE(w.size(), QSize(408, w.menuBar()->height() + clientHeight));
}

void WindowLayoutTest::anyButtonOnTheMatrixFlipsAWatch_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
}

void WindowLayoutTest::anyButtonOnTheMatrixFlipsAWatch() {
    QFETCH(Qt::MouseButton, button);
    ShowAndWait();

    PressIndicator(2, button);
    VerifyStack({1, 2});
    PressIndicator(1, button);
    VerifyStack({2});
    PressIndicator(2, button);
    VerifyStack({});
    QCOMPARE(Rig().systemMoves, 0);
}

void WindowLayoutTest::hiddenWatchComesBackInItsPlace() {
    TfrmMain& w = Window();
    ShowAndWait();
    ShowWatches({1, 2, 3, 4});
    Panel(3)->btnStart()->click();

    PressIndicator(3);
    VerifyStack({1, 2, 4});
    // Hiding only hides: the watch goes on running.
    QVERIFY(Rig().app.Engine().Watch(3).Running);
    QVERIFY(Rig().app.ttTimers().Enabled(3));

    PressIndicator(3);
    VerifyStack({1, 2, 3, 4});
    QCOMPARE(Child<QGroupBox>(w, "GroupBox1")->height(), 4 * 64 + 20);
}

void WindowLayoutTest::startingAHiddenWatchShowsIt() {
    TfrmMain& w = Window();
    ShowAndWait();

    QTest::keyClick(&w, Qt::Key_F3);
    QVERIFY(Rig().app.Engine().Watch(3).Running);
    VerifyStack({1, 3});
    QCOMPARE(w.centralWidget()->height(), 2 * 64 + 31 + 30 + 19);

    // Pausing it again leaves it shown.
    QTest::keyClick(&w, Qt::Key_F3);
    QVERIFY(!Rig().app.Engine().Watch(3).Running);
    VerifyStack({1, 3});
}

void WindowLayoutTest::transparency_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("alpha");
    QTest::newRow("100%") << "mnu100" << 255;
    QTest::newRow("90%") << "mnu90" << 229;
    QTest::newRow("80%") << "mnu80" << 204;
    QTest::newRow("70%") << "mnu70" << 178;
    QTest::newRow("60%") << "mnu60" << 153;
    QTest::newRow("50%") << "mnu50" << 127;
    QTest::newRow("40%") << "mnu40" << 102;
    QTest::newRow("30%") << "mnu30" << 76;
    QTest::newRow("20%") << "mnu20" << 51;
    QTest::newRow("10%") << "mnu10" << 25;
}

void WindowLayoutTest::transparency() {
    QFETCH(QString, item);
    QFETCH(int, alpha);
    TfrmMain& w = Window();
    TfrmAbout& about = Rig().app.About();
    TfrmSnapshot& viewer = Rig().app.Viewer();
    if (item == "mnu100") {
        Choose("mnu30");  // so that 100 % has something to undo
    }

    Choose(qPrintable(item));
    QCOMPARE(w.property("AlphaBlendValue").toInt(), alpha);
    for (const QWidget* window : {static_cast<QWidget*>(&w), static_cast<QWidget*>(&about),
                                  static_cast<QWidget*>(&viewer)}) {
        QCOMPARE(qRound(window->windowOpacity() * 255), alpha);
    }

    // The action behind the submenu carries no percentage: it changes nothing.
    w.FindAction("actTransparent")->trigger();
    QCOMPARE(w.property("AlphaBlendValue").toInt(), alpha);
}

void WindowLayoutTest::dragByTheWindowBody_data() {
    QTest::addColumn<QString>("target");  // a path of object names below the window
    QTest::addColumn<QPoint>("point");    // in the target's coordinates
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("moves");

    const Qt::MouseButton left = Qt::LeftButton;
    const Qt::MouseButton right = Qt::RightButton;
    // With watch 1 alone, the client area is bare between the box (ends at 117) and
    // the status bar (starts at 125).
    QTest::newRow("window body, left") << "client" << QPoint(200, 120) << left << 1;
    QTest::newRow("window body, right") << "client" << QPoint(200, 120) << right << 0;
    QTest::newRow("group box, left") << "GroupBox1" << QPoint(300, 5) << left << 1;
    QTest::newRow("group box, right") << "GroupBox1" << QPoint(300, 5) << right << 0;
    QTest::newRow("toolbar, left") << "tbMain" << QPoint(380, 15) << left << 1;
    QTest::newRow("status bar HWND, left") << "stbMain" << QPoint(240, 9) << left << 1;
    QTest::newRow("status bar clock, left") << "stbMain" << QPoint(20, 9) << left << 1;
    QTest::newRow("watch panel, left") << "pnlWatch1" << QPoint(286, 5) << left << 1;
    QTest::newRow("readout, left") << "pnlWatch1/SSC" << QPoint(30, 18) << left << 1;
    QTest::newRow("readout, right") << "pnlWatch1/SSC" << QPoint(30, 18) << right << 0;
    QTest::newRow("day label, left") << "pnlWatch1/lblDay" << QPoint(10, 8) << left << 1;
    QTest::newRow("beside the matrix") << "Panel2" << QPoint(152, 25) << left << 0;
}

void WindowLayoutTest::dragByTheWindowBody() {
    QFETCH(QString, target);
    QFETCH(QPoint, point);
    QFETCH(Qt::MouseButton, button);
    QFETCH(int, moves);
    ShowAndWait();

    QWidget* named = &Window();
    for (const QString& name : target.split('/')) {
        named = named->findChild<QWidget*>(name);
        QVERIFY2(named != nullptr, qPrintable(name));
    }
    // The press goes to the topmost control under the point, as the mouse's would.
    QWidget* receiver = named->childAt(point) != nullptr ? named->childAt(point) : named;
    const QPoint at = receiver->mapFrom(named, point);
    QTest::mousePress(receiver, button, {}, at);
    QTest::mouseRelease(receiver, button, {}, at);

    QCOMPARE(Rig().systemMoves, moves);
}

void WindowLayoutTest::helpWithoutALauncherSaysWhereThePageIs_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("opens");
    QTest::newRow("Help Online, opened") << "HelpOnline1" << true;
    QTest::newRow("Help Online, nothing opens it") << "HelpOnline1" << false;
    QTest::newRow("Visit Home, nothing opens it") << "VisitHomeofStopWatch1" << false;
}

// When no program opens the page, the hint panel says where it is, and the clock leaves
// that there; when one does, the panel goes on with the time.
void WindowLayoutTest::helpWithoutALauncherSaysWhereThePageIs() {
    QFETCH(QString, item);
    QFETCH(bool, opens);
    TfrmMain& w = Window();
    Rig().pagesOpen = opens;
    Choose(qPrintable(item));
    QCOMPARE(Rig().openedPages.size(), std::size_t{1});
    Rig().app.ttTimersTimer9(Rig().app.Options().RefreshDivisor());  // a tick that writes the time

    const QUrl page(QString::fromStdString(Rig().openedPages.front()));
    const QString where = page.isLocalFile() ? page.toLocalFile() : page.toString();
    const QString panel = Child<StatusPanelBar>(w, "stbMain")->PanelText(0);
    if (opens) {
        QVERIFY2(panel.startsWith("Time: "), qPrintable(panel));
    } else {
        QCOMPARE(panel, "No program could open " + where);
        QVERIFY(!page.isLocalFile() || QFileInfo::exists(where));
    }
}

void WindowLayoutTest::helpOpensTheGuideInTheWindowsLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QString();
    for (const QString& language : ShippedLanguages()) {
        QTest::newRow(qPrintable(language)) << language;
    }
}

// Without a web site, Help opens the guide that ships with the program: the one in the
// language of the windows where that language's guide is built, the English one otherwise.
void WindowLayoutTest::helpOpensTheGuideInTheWindowsLanguage() {
    if (sizeof(STOPWATCH_WEB_HOST) > 1) {
        QSKIP("Help opens the web site this program is built with");
    }
    QFETCH(QString, language);
    const QStringList translated =
        QStringLiteral(STOPWATCH_DOC_LANGUAGES).split(QLatin1Char(','), Qt::SkipEmptyParts);
    const bool own = translated.contains(language);
    // The guide's lang attribute: "pt-BR" for the windows' "pt_BR".
    const QString tag = own ? QString(language).replace('_', '-') : QStringLiteral("en");
    QCOMPARE(InstallLanguage(
                 {language.isEmpty() ? QStringLiteral("en") : QString(language).replace('_', '-')}),
             language);
    Rig().pagesOpen = true;
    Choose("HelpOnline1");
    InstallLanguage({QStringLiteral("C")});
    QCOMPARE(Rig().openedPages.size(), std::size_t{1});

    const QUrl page(QString::fromStdString(Rig().openedPages.front()));
    QVERIFY(page.isLocalFile());
    QFile guide(page.toLocalFile());
    QVERIFY2(guide.open(QIODevice::ReadOnly), qPrintable(guide.fileName()));
    QCOMPARE(QFileInfo(guide).dir().dirName() == language, own);
    QVERIFY2(guide.readAll().contains(QString("<html lang=\"%1\"").arg(tag).toUtf8()),
             qPrintable(guide.fileName()));
}

void WindowLayoutTest::longStatusMessageCanBeReadWhole_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("head");  // what the panel keeps of the start
    QTest::addColumn<QString>("tail");  // and of the end
    QTest::newRow("no program opens the installed guide")
        << QString("No program could open " STOPWATCH_INSTALLED_GUIDE) << "No program could open "
        << "/guide.html";
    QTest::newRow("thread priority refused")
        << "The thread priority could not be changed; the ticks run at Normal."
        << "The thread priority could not be" << QString::fromUtf8(" \u2026");
    QTest::newRow("thread priority refused, at Time Critical")
        << "The thread priority could not be changed; the ticks run at Time Critical."
        << "The thread priority could not be" << QString::fromUtf8(" \u2026");
    QTest::newRow("keys listed, cut after a whole key")
        << "Not bound: Ctrl+Alt+1, Ctrl+Alt+2, Ctrl+Alt+3, Ctrl+Alt+4, Ctrl+Alt+5, Ctrl+Alt+6"
        << "Not bound: Ctrl+Alt+1, " << QString::fromUtf8(", \u2026");
    // Katakana words run on without spaces; the cut falls after a mark, not inside one.
    QTest::newRow("Japanese, cut after a mark")
        << QString::fromUtf8(
               "ストップウォッチ、ストップウォッチ、ストップウォッチ、ストップウォッチ、"
               "ストップウォッチ、ストップウォッチ、ストップウォッチ、ストップウォッチ、"
               "ストップウォッチ、ストップウォッチ、ストップウォッチ、ストップウォッチ")
        << QString::fromUtf8("ストップウォッチ、") << QString::fromUtf8("ッチ、\u2026");
}

// Status panel 0 at its width in the window shows what fits of a message too long for it,
// keeping its start and its end; the tooltip and a screen reader have it whole.
void WindowLayoutTest::longStatusMessageCanBeReadWhole() {
    QFETCH(QString, message);
    QFETCH(QString, head);
    QFETCH(QString, tail);
    TfrmMain& w = Window();
    ShowAndWait();
    auto* panel = Child<StatusPanelBar>(w, "stbMain")->findChild<StatusPanel*>("stbMainPanel0");
    const int room = panel->contentsRect().width() - 4;  // less the text's indents
    const QFontMetrics metrics = panel->fontMetrics();
    QVERIFY2(metrics.horizontalAdvance(message) > room, "the message fits: the row tests nothing");

    w.DisplayHint(message);
    const QString shown = panel->ShownText();
    QVERIFY2(metrics.horizontalAdvance(shown) <= room, qPrintable(shown));
    QVERIFY2(shown.startsWith(head) && shown.endsWith(tail) && shown.contains(QChar(0x2026)),
             qPrintable(shown));
    QCOMPARE(panel->toolTip(), message);
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(panel);
    QVERIFY(reader != nullptr);
    QCOMPARE(reader->text(QAccessible::Name), message);
    Save(QString("main_long_message_%1.png").arg(QTest::currentDataTag()).replace(' ', '_'));

    // The time fits: no tooltip repeats it.
    w.DisplayHint(QString());
    Rig().app.ttTimersTimer9(Rig().app.Options().RefreshDivisor());
    QVERIFY(panel->ShownText().startsWith("Time: "));
    QCOMPARE(panel->ShownText(), Child<StatusPanelBar>(w, "stbMain")->PanelText(0));
    QCOMPARE(panel->toolTip(), QString());
}

// The clock writes a new text every frame; only the text is drawn again, not the panel's
// frame, which Windows' theme draws as nine images. Where the frame shows anew it is drawn.
void WindowLayoutTest::newClockTextLeavesThePanelFrameAlone() {
    class FrameCount final : public QProxyStyle {
    public:
        mutable int frames = 0;
        void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                         const QWidget* widget) const override {
            frames += element == CE_ShapedFrame ? 1 : 0;
            QProxyStyle::drawControl(element, option, painter, widget);
        }
    };
    TfrmMain& w = Window();
    ShowAndWait();
    auto* panel = Child<StatusPanelBar>(w, "stbMain")->findChild<StatusPanel*>("stbMainPanel0");
    auto* style = new FrameCount;
    style->setParent(panel);
    panel->setStyle(style);
    QTRY_VERIFY(style->frames > 0);
    const int drawn = style->frames;

    EventCounter paints(panel, QEvent::Paint);
    for (int ms = 1; ms <= 3; ++ms) {
        Rig().localClock.Value = EncodeDateTime(2009, 1, 1, 12, 0, 0, ms);
        Rig().app.ttTimersTimer9(Rig().app.Options().RefreshDivisor());
        QTRY_VERIFY(paints.count >= ms);
    }
    QCOMPARE(style->frames, drawn);

    panel->update();
    QTRY_COMPARE(style->frames, drawn + 1);
}

void WindowLayoutTest::newClockTextRepaintsItsChangedEndAlone_data() {
    QTest::addColumn<int>("from");  // milliseconds after 12:00:00 on the clock
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("kept");  // characters of the new text the repaint leaves as they are
    QTest::newRow("a millisecond") << 1 << 2 << QStringLiteral("Time: 12:00:00.").size();
    QTest::newRow("a second") << 999 << 1000 << QStringLiteral("Time: 12:00").size();
}

// Each frame the clock writes its whole text, of which only the end has changed: the
// repaint leaves the start as it is on screen, and the panel shows the new text whole.
void WindowLayoutTest::newClockTextRepaintsItsChangedEndAlone() {
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, kept);
    TfrmMain& w = Window();
    ShowAndWait();
    auto* panel = Child<StatusPanelBar>(w, "stbMain")->findChild<StatusPanel*>("stbMainPanel0");
    const auto showTime = [this](int ms) {
        Rig().localClock.Value = EncodeDateTime(2009, 1, 1, 12, 0, ms / 1000, ms % 1000);
        Rig().app.ttTimersTimer9(Rig().app.Options().RefreshDivisor());
    };
    EventCounter paints(panel, QEvent::Paint);
    showTime(from);
    QTRY_VERIFY(paints.count > 0);
    PaintedRegions painted(panel);

    showTime(to);
    QTRY_VERIFY(!painted.regions.isEmpty());

    QRegion area;
    for (const QRegion& region : std::as_const(painted.regions)) {
        area += region;
    }
    const QString text = panel->ShownText();
    const int keptRight =
        panel->contentsRect().left() + panel->fontMetrics().horizontalAdvance(text.left(kept));
    QVERIFY2(
        area.boundingRect().left() > keptRight,
        qPrintable(
            QStringLiteral("%1 repainted from x %2").arg(text).arg(area.boundingRect().left())));
    QVERIFY(panel->contentsRect().contains(area.boundingRect()));
    const QRect contents = panel->contentsRect().translated(panel->mapTo(&w, QPoint(0, 0)));
    QCOMPARE(OnScreen(w).copy(contents),
             panel->grab(panel->contentsRect()).toImage().convertToFormat(QImage::Format_RGB32));
}

// Each picture is read back: every panel's readouts in the colours of its watch's state.
void WindowLayoutTest::screenshots() {
    TfrmMain& w = Window();
    ShowAndWait();
    ShowWatches({1, 2, 3, 4, 5, 6, 7, 8});
    FakeCounter& counter = Rig().counter;
    for (int n = 1; n <= kWatchCount; ++n) {
        Panel(n)->btnStart()->click();
        counter.Now += n * 3'600 * counter.Frequency + 1'234'567;
    }
    for (int n = 1; n <= kWatchCount; ++n) {
        Rig().app.Engine().RefreshWatch(n, true, 0);
    }
    Panel(2)->btnSnap()->click();
    Panel(4)->btnStart()->click();
    Panel(6)->btnStop()->click();
    QTest::qWait(50);
    // Watch n ran from its start on: hours 8 + 7 + … + n, and 9 - n times 0.1234567 s.
    const QStringList shown = {"36:00:00 987653", "35:00:00 864196", "33:00:00 740740",
                               "30:00:00 617283", "26:00:00 493826", "21:00:00 370370",
                               "15:00:00 246913", "08:00:00 123456"};
    for (const char* picture : {"main_all_watches.png", "main_no_toolbar.png"}) {
        if (picture == QStringLiteral("main_no_toolbar.png")) {
            Choose("oolbar1");
            QTest::qWait(50);
        }
        const QImage image = Save(picture);
        for (int n = 1; n <= kWatchCount; ++n) {
            QCOMPARE(PanelReadout(image, w, *Panel(n)), shown[n - 1] + QString(" +%1").arg(n));
            const bool running = n != 4 && n != 6;
            QCOMPARE(Panel(n)->SSC()->SegmentColor(), n == 6 ? clGreen : clLime);
            QCOMPARE(Panel(n)->SSI()->SegmentColor(), running ? clAqua : clTeal);
        }
    }
}

QTEST_MAIN(WindowLayoutTest)
#include "tst_WindowLayout.moc"
