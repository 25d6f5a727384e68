/*
 * Drives the snapshot viewer window as a user and the program would, and checks its text boxes,
 * tabs, buttons and place among the windows. A test puts lines into the fake store, has the viewer
 * load them with ShowSnapshots, then compares a box's text with FullCopy of the same lines. The
 * clear buttons come back through Run, which empties the store's lists before it tells the viewer.
 * Window activation, resizing and moving take effect through the event loop, so checks that depend
 * on them wait or poll.
 */
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QWindow>
#include <QtTest>
#include <string>
#include <vector>

#include "engine/ICommandRunner.h"
#include "tests/ui/snapshot/FakeSnapshotStore.h"
#include "tests/ui/snapshot/SnapshotLines.h"
#include "ui/snapshot/TSnapshotMemo.h"
#include "ui/snapshot/ufrmSnapshot.h"

namespace {

// A watch timed at 10,000,000 counts per second: three snapshots, then the stop.
const Lines kWorkedExample = {
    "       1 = 00:01:00.500[     60.500000s]<+00.00.00.000000>(       605000000/10000000)",
    "       2 = 00:02:03.457[    123.456789s]<+00.01.02.956789>(      1234567893/10000000)",
    "       3 = 01:02:03.457[   3723.456789s]<+01.01.02.956789>(     37234567893/10000000)",
    "STOP     = 01:02:10.000[   3730.000000s]<+01.01.09.500000>(     37300000000/10000000)",
    "==========",
};

// The bracketed seconds are the count divided by the frequency: 52500000/10000000 is 5.25. The
// signed field is the time since the first line: 12.5 - 5.25 = 7.25.
const Lines kSecondWatch = {
    "       1 = 00:00:05.250[      5.250000s]<+00.00.00.000000>(        52500000/10000000)",
    "       2 = 00:00:12.500[     12.500000s]<+00.00.07.250000>(       125000000/10000000)",
};

// A QPixmap needs a running GUI application, so the icon is made on call, while a Rig is built
// inside a test, and not as a constant beside the lines above.
QIcon TabIcon() {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::darkGreen);
    return QIcon(pixmap);
}

// A maximum of 0 means that the text fits the box; value and maximum would then be equal without
// any scrolling, so such a box does not count as being at the bottom.
bool AtBottom(const TSnapshotMemo* memo) {
    const QScrollBar* bar = memo->verticalScrollBar();
    return bar->maximum() > 0 && bar->value() == bar->maximum();
}

// A viewer over a fake store, with a plain widget standing in for the main window. The
// commands its buttons ask for are recorded, and a clear is carried out as the program
// does it: the list emptied, then the viewer told.
struct Rig final : ICommandRunner {
    FakeSnapshotStore store;
    QWidget main;
    // Must stay below store and main, which it is given on construction. Members are destroyed in
    // reverse order, so the viewer goes while both still exist.
    TfrmSnapshot viewer{store, *this, &main, TabIcon()};
    // Watch numbers in the order they were cleared, added up over the whole life of the Rig.
    std::vector<int> Cleared;

    // A command other than the two clears leaves the list of watches empty, so it changes nothing
    // and still reports success.
    bool Run(TCommand command, int watch) override {
        std::vector<int> watches;
        if (command == TCommand::ClearSnapshots) {
            watches = {watch};
        } else if (command == TCommand::ClearAllSnapshots) {
            watches = {1, 2, 3, 4, 5, 6, 7, 8};
        }
        for (const int w : watches) {
            store.List(w).clear();
            Cleared.push_back(w);
            viewer.ClearSnapshots(w);
        }
        return true;
    }

    // Takes watches 1 to 8. Another number gives a null pointer, which the callers here do not
    // check for.
    TSnapshotMemo* Memo(int watch) const {
        return viewer.FindMemo(QStringLiteral("memW%1").arg(watch));
    }
    QTabWidget* Tabs() const { return viewer.findChild<QTabWidget*>(QStringLiteral("pgcTimers")); }
    QPushButton* Button(const char* name) const {
        return viewer.findChild<QPushButton*>(QString::fromLatin1(name));
    }
    // A watch of -1 reloads without changing the tab. The second argument of ShowSnapshots decides
    // whether the window is shown; a test that wants it to stay hidden calls that method itself
    // with false.
    bool ShowOn(int watch) {
        viewer.ShowSnapshots(watch, true);
        return QTest::qWaitForWindowExposed(&viewer);
    }
};

}  // namespace

// Each test builds its own Rig, so lists, tabs and window state do not carry over from one to the
// next. The clipboard belongs to the application and does, so tests that use it set or clear it
// first.
class TfrmSnapshotTest final : public QObject {
    Q_OBJECT

private slots:
    void snapshotShowsItsTabWithNewestLineAndMainWindowInFront() {
        Rig rig;
        rig.main.show();
        // The main window has to be active before the viewer appears, or the later check could not
        // tell that showing the viewer leaves it in front.
        QVERIFY(QTest::qWaitForWindowActive(&rig.main));
        // Watch 1 is loaded while its page is hidden behind tab 3. Both lists are far longer than
        // a box is high, as AtBottom needs a scroll range.
        rig.store.List(1) = ListOf(Numbered(200));
        rig.store.List(3) = ListOf(Numbered(150));
        QVERIFY(rig.ShowOn(3));

        QCOMPARE(rig.Tabs()->tabText(rig.Tabs()->currentIndex()), QStringLiteral("#3"));
        QCOMPARE(rig.Memo(3)->toPlainText(), FullCopy(Numbered(150)));
        QVERIFY(AtBottom(rig.Memo(3)));
        QTRY_COMPARE(QApplication::activeWindow(), &rig.main);

        // The user shrinks the viewer, then picks a tab that was refreshed while hidden.
        rig.viewer.resize(460, 220);
        QTRY_COMPARE(rig.viewer.size(), QSize(460, 220));
        rig.Tabs()->setCurrentIndex(0);
        QTRY_VERIFY(rig.Memo(1)->isVisible());
        // The page last had the old size, so the scroll range changes when it is laid out for the
        // smaller window, and the newest line must still end up in view.
        QTRY_VERIFY(AtBottom(rig.Memo(1)));
    }

    void centredWhenFirstShownOnly() {
        Rig rig;
        QVERIFY(rig.ShowOn(-1));
        // Centred before the window manager adds its frame, so off by up to its width.
        const QPoint offCentre =
            rig.viewer.geometry().center() - rig.viewer.screen()->geometry().center();
        // The widths of the frame's left and top edges. With edges of 8 and 30 pixels the centre
        // may be off by 9 and 31; the extra pixel allows for rounding in center().
        const QPoint frame = rig.viewer.geometry().topLeft() - rig.viewer.frameGeometry().topLeft();
        QVERIFY(qAbs(offCentre.x()) <= frame.x() + 1 && qAbs(offCentre.y()) <= frame.y() + 1);

        // The user drags it away and closes it; the next refresh shows it where it was left.
        rig.viewer.windowHandle()->setPosition(30, 40);
        // geometry() leaves out the frame, as does the position set on the window handle; pos()
        // would include it and differ by the frame's width.
        QTRY_COMPARE(rig.viewer.geometry().topLeft(), QPoint(30, 40));
        rig.Button("btnOK")->click();
        QVERIFY(!rig.viewer.isVisible());
        QVERIFY(rig.ShowOn(-1));
        QCOMPARE(rig.viewer.geometry().topLeft(), QPoint(30, 40));
    }

    void refreshReloadsAndBringsMainWindowBack() {
        Rig rig;
        rig.store.List(1) = ListOf({kWorkedExample[0]});
        // Selects tab 4 while hidden, so that the refreshes below can be seen to leave the tab
        // alone.
        rig.viewer.ShowSnapshots(4, false);
        QVERIFY(rig.ShowOn(-1));
        // The viewer takes the focus first; otherwise the main window would be active already and
        // the last check would prove nothing.
        rig.viewer.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &rig.viewer);

        rig.store.List(1).push_back(kWorkedExample[1]);
        rig.store.List(6) = ListOf(kSecondWatch);
        QTest::mouseClick(rig.Button("btnEdit"), Qt::LeftButton);

        // Neither watch 1 nor watch 6 is on the current tab, so the button must reload the hidden
        // boxes too.
        QCOMPARE(rig.Memo(1)->toPlainText(), FullCopy(LinesOf(rig.store.List(1))));
        QCOMPARE(rig.Memo(6)->toPlainText(), FullCopy(kSecondWatch));
        QCOMPARE(rig.Tabs()->currentIndex(), 3);
        QTRY_COMPARE(QApplication::activeWindow(), &rig.main);
    }

    void stopWhileHiddenSelectsTabAndLeavesViewerHidden() {
        Rig rig;
        rig.store.List(5) = ListOf(kWorkedExample);
        rig.viewer.ShowSnapshots(5, false);

        QVERIFY(!rig.viewer.isVisible());
        // Nothing in this test shows the main window; the viewer's own code has to.
        QVERIFY(rig.main.isVisible());
        QCOMPARE(rig.Tabs()->currentIndex(), 4);
        QCOMPARE(rig.Tabs()->tabText(4), QStringLiteral("#5"));
        const QStringList shown = rig.Memo(5)->toPlainText().split(QLatin1Char('\n'));
        // The text must not end in a line break: split would then yield an empty last item and
        // push the STOP line out of the final two.
        QCOMPARE(shown.mid(shown.size() - 2),
                 (QStringList{QString::fromStdString(kWorkedExample[3]), "=========="}));

        QVERIFY(rig.ShowOn(-1));
        QCOMPARE(rig.Tabs()->currentIndex(), 4);
    }

    void clearEmptiesOnlyTheActiveWatch() {
        Rig rig;
        rig.store.List(1) = ListOf(kWorkedExample);
        rig.store.List(2) = ListOf(kSecondWatch);
        rig.store.List(3) = ListOf(kSecondWatch);
        QVERIFY(rig.ShowOn(2));

        QTest::mouseClick(rig.Button("btnClear"), Qt::LeftButton);

        // The command carries the watch of the current tab, here 2, and must be given just once.
        QCOMPARE(rig.Cleared, std::vector<int>{2});
        QVERIFY(rig.Memo(2)->toPlainText().isEmpty());
        QCOMPARE(rig.Memo(1)->toPlainText(), FullCopy(kWorkedExample));
        QCOMPARE(rig.Memo(3)->toPlainText(), FullCopy(kSecondWatch));
        // The next snapshot starts a new series; the box shows just that line.
        rig.store.List(2) = ListOf({kWorkedExample[0]});
        rig.viewer.ShowSnapshots(2, true);
        QCOMPARE(rig.Memo(2)->toPlainText(), QString::fromStdString(kWorkedExample[0]));
    }

    void clearAllWorksWithViewerNeverShown() {
        Rig rig;
        for (int w = 1; w <= 8; ++w) {
            rig.store.List(w) = ListOf(kSecondWatch);
        }
        // Fills the boxes without showing the window, so that finding them empty afterwards is the
        // work of the clear.
        rig.viewer.ShowSnapshots(-1, false);

        // What the main window's Clear All Snapshot command does.
        rig.Button("btnClearAll")->click();

        QCOMPARE(rig.Cleared, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
        for (int w = 1; w <= 8; ++w) {
            QVERIFY2(rig.Memo(w)->toPlainText().isEmpty(), qPrintable(QString::number(w)));
        }
        QVERIFY(!rig.viewer.isVisible());
    }

    // Keys and modifiers travel as int, a type the data table takes as it is, and are cast back
    // for keyClick. Return and Enter must not press a button either, so they leave the viewer
    // open.
    void keysTypedInAListChangeNothing_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("closesViewer");
        QTest::newRow("letter") << int(Qt::Key_X) << int(Qt::NoModifier) << false;
        QTest::newRow("space") << int(Qt::Key_Space) << int(Qt::NoModifier) << false;
        QTest::newRow("return") << int(Qt::Key_Return) << int(Qt::NoModifier) << false;
        QTest::newRow("enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << false;
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << int(Qt::NoModifier) << false;
        QTest::newRow("delete") << int(Qt::Key_Delete) << int(Qt::NoModifier) << false;
        QTest::newRow("paste") << int(Qt::Key_V) << int(Qt::ControlModifier) << false;
        QTest::newRow("cut") << int(Qt::Key_X) << int(Qt::ControlModifier) << false;
        QTest::newRow("escape is Cancel") << int(Qt::Key_Escape) << int(Qt::NoModifier) << true;
    }
    void keysTypedInAListChangeNothing() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, closesViewer);
        Rig rig;
        rig.store.List(1) = ListOf(kWorkedExample);
        QVERIFY(rig.ShowOn(1));
        // Gives Ctrl+V something to insert.
        QApplication::clipboard()->setText(QStringLiteral("pasted"));
        TSnapshotMemo* memo = rig.Memo(1);
        memo->setFocus();
        // With the whole text selected, a box that accepted edits would lose all of it to a
        // letter, Delete or a cut, so a failure cannot go unnoticed.
        memo->selectAll();

        QTest::keyClick(memo, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

        QCOMPARE(memo->toPlainText(), FullCopy(kWorkedExample));
        QCOMPARE(rig.viewer.isVisible(), !closesViewer);
    }

    void selectAllThenCopyPutsTheLinesOnTheClipboard() {
        Rig rig;
        rig.store.List(1) = ListOf(kWorkedExample);
        QVERIFY(rig.ShowOn(1));
        // Text left by an earlier test must not pass for the copy made here.
        QApplication::clipboard()->clear();
        TSnapshotMemo* memo = rig.Memo(1);
        memo->setFocus();

        QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);

        QCOMPARE(QApplication::clipboard()->text(), FullCopy(kWorkedExample));

        // The clipboard holds the list's text, not a copy: it stays as copied while the list
        // grows, and after the list is cleared.
        for (int i = 0; i < 10'000; ++i) {
            rig.store.List(1).push_back("later");
        }
        QCOMPARE(QApplication::clipboard()->text(), FullCopy(kWorkedExample));
        rig.store.List(1).clear();
        // This line now stands where the first copied one stood; clipboard text looked up by
        // position in the list would come out as "new".
        rig.store.List(1).push_back("new");
        QCOMPARE(QApplication::clipboard()->text(), FullCopy(kWorkedExample));
    }

    void rightClickOnAListOpensNoMenu() {
        Rig rig;
        rig.store.List(1) = ListOf(kWorkedExample);
        QVERIFY(rig.ShowOn(1));
        QWidget* viewport = rig.Memo(1)->viewport();
        const QPoint at(20, 20);

        // Sent straight to the viewport, where a real right click would arrive. Events are
        // processed before the check so that a menu opened with a delay would be caught too.
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
        QApplication::sendEvent(viewport, &rightClick);
        QApplication::processEvents();

        QCOMPARE(QApplication::activePopupWidget(), nullptr);
    }

    void resizeKeepsOkAndCancelAtTheRightEdge_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("design width") << 592;
        QTest::newRow("wider") << 800;
        QTest::newRow("narrower") << 500;
    }
    void resizeKeepsOkAndCancelAtTheRightEdge() {
        QFETCH(int, width);
        Rig rig;
        QVERIFY(rig.ShowOn(1));
        rig.viewer.resize(width, 359);
        QTRY_COMPARE(rig.viewer.width(), width);
        QApplication::processEvents();

        // How far the window is from its design width. At 500 it is -92, which puts btnOK at 329,
        // still 10 pixels clear of btnSave, which ends at 244 + 75 = 319.
        const int shift = width - 592;
        const struct {
            const char* name;
            int left;
        } expected[] = {{"btnEdit", 4},   {"btnClear", 84},       {"btnClearAll", 164},
                        {"btnSave", 244}, {"btnOK", 421 + shift}, {"btnCancel", 501 + shift}};
        for (const auto& button : expected) {
            QCOMPARE(rig.Button(button.name)->geometry(), QRect(button.left, 4, 75, 22));
        }
        const QWidget* panel = rig.viewer.findChild<QWidget*>(QStringLiteral("Panel1"));
        // A margin of 4 pixels on the left, right and bottom: at height 359 the panel starts at
        // 326 and ends 4 above the lower edge.
        QCOMPARE(panel->geometry(), QRect(4, 359 - 4 - 29, width - 8, 29));
    }

    void windowLetsTheMainWindowComeInFront() {
        Rig rig;
        // Qt::Dialog includes the Qt::Window bit, so testing for that flag would pass for a dialog
        // as well; the check below compares the whole window type.
        const Qt::WindowFlags flags = rig.viewer.windowFlags();
        // X11 keeps a dialog above the windows of its program.
        QCOMPARE(rig.viewer.windowType(), Qt::Window);
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    }

    // The last two rows name widgets of other kinds, so a lookup by name alone is not enough: the
    // type has to match too.
    void findMemoFindsOnlyTextBoxes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("found");
        QTest::newRow("memW1") << "memW1" << true;
        QTest::newRow("memW8") << "memW8" << true;
        QTest::newRow("no such watch") << "memW9" << false;
        QTest::newRow("a button") << "btnOK" << false;
        QTest::newRow("a page") << "TabSheet3" << false;
    }
    void findMemoFindsOnlyTextBoxes() {
        QFETCH(QString, name);
        QFETCH(bool, found);
        Rig rig;
        const TSnapshotMemo* memo = rig.viewer.FindMemo(name);
        QCOMPARE(memo != nullptr, found);
        if (found) {
            QCOMPARE(memo->objectName(), name);
        }
    }

    void opacityFollowsAlphaValue() {
        Rig rig;
        QCOMPARE(rig.viewer.windowOpacity(), 1.0);
        rig.viewer.SetAlphaBlendValue(127);
        // About 0.498. The divisor is written 255.0 because 127 / 255 in integers is 0.
        QCOMPARE(rig.viewer.windowOpacity(), 127 / 255.0);
    }

    // Every line of the example has its field marks at the same indices, so on screen
    // each mark must sit at the same x in every line, in wrapped rows too.
    void linesAlignInColumnsAndScreenshot() {
        Rig rig;
        rig.store.List(1) = ListOf(kWorkedExample);
        rig.store.List(2) = ListOf(kSecondWatch);
        QVERIFY(rig.ShowOn(1));
        TSnapshotMemo* memo = rig.Memo(1);
        // QFontInfo tells which font is really in use, while QFont gives only what was asked for;
        // a substitute of varying width would break the columns.
        QVERIFY(QFontInfo(memo->font()).fixedPitch());

        for (const QChar mark : QStringLiteral("[]<>()/")) {
            QSet<int> x;
            for (std::size_t line = 0; line < kWorkedExample.size(); ++line) {
                const qsizetype column = QString::fromStdString(kWorkedExample[line]).indexOf(mark);
                // The closing line of equals signs has none of the marks, so indexOf returns -1
                // and the line is passed over.
                if (column >= 0) {
                    const QRect at = memo->CharacterRect(line, column);
                    QVERIFY(!at.isEmpty());
                    x.insert(at.x());
                }
            }
            // One shared x is required: the '[' is at index 23 in each line that has it. An empty
            // set fails too, so a mark missing from the whole example is noticed.
            QVERIFY2(x.size() == 1, qPrintable(QStringLiteral("mark %1").arg(mark)));
        }

        // The directory macro has to be a string literal, as it is joined to others at compile
        // time. mkpath also succeeds when the directory exists.
        QVERIFY(QDir().mkpath(QStringLiteral(STOPWATCH_SCREENSHOT_DIR)));
        const QString dir = QStringLiteral(STOPWATCH_SCREENSHOT_DIR "/");
        QVERIFY(rig.viewer.grab().save(dir + "snapshot_viewer_tab1.png"));
        rig.Tabs()->setCurrentIndex(1);
        QTRY_VERIFY(rig.Memo(2)->isVisible());
        QVERIFY(rig.viewer.grab().save(dir + "snapshot_viewer_tab2.png"));
    }
};

// Creates the QApplication that the widgets need, then runs the private slots as tests. The moc
// output is included below because the Q_OBJECT class is defined in a source file, not in a
// header.
QTEST_MAIN(TfrmSnapshotTest)
#include "ufrmSnapshotTest.moc"
