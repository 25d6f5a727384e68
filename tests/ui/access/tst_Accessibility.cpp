/*
 * Reads the main window, the snapshot viewer and the about window through their QAccessible
 * interfaces and compares names, roles, states and text with what the windows show. The fixture
 * supplies the main window, the watch panels by number from 1, and a rig whose counter is moved by
 * hand. A test that needs elapsed time clicks Start, adds counts to the counter and calls
 * RefreshWatch before it reads anything. The last test walks the trees of the three windows and
 * collects the controls that have neither a name nor a description.
 */
#include <QAccessible>
#include <QIcon>
#include <QLabel>
#include <QtTest>

#include "support/Child.h"
#include "support/MainWindowFixture.h"
#include "ui/about/ufrmAbout.h"
#include "ui/clock/ufraClock.h"
#include "ui/controls/GlyphButton.h"
#include "ui/controls/LedMatrix.h"
#include "ui/controls/SevenSegmentClock.h"
#include "ui/controls/SevenSegmentInteger.h"
#include "ui/main/StatusPanelBar.h"
#include "ui/snapshot/ufrmSnapshot.h"

// What a screen reader finds in the windows, read through Qt's accessibility interfaces.
class AccessibilityTest : public MainWindowFixture {
    Q_OBJECT

private slots:
    // QtTest calls the _data slot first and then runs the slot of the same name once per row.
    void panelSaysWhatItShows_data();
    void panelSaysWhatItShows();
    void indicatorsAreCheckBoxesThatToggle();
    void indicatorsAnswerTheKeyboard();
    void statusPanelsReadTheirText();
    void snapshotListsReadTheirLines();
    void everyControlHasAName();

private:
    static QString Name(QObject* object);
};

// An object without an interface yields a marker text instead of a null dereference, so the
// comparison that asked for the name fails and shows why.
QString AccessibilityTest::Name(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface != nullptr ? iface->text(QAccessible::Name) : QString("<no interface>");
}

void AccessibilityTest::panelSaysWhatItShows_data() {
    QTest::addColumn<int>("watch");
    QTest::addColumn<qint64>("elapsed");  // in counts of the fake counter, 10 MHz
    QTest::addColumn<QString>("readout");
    // At 10 MHz a count is 0.1 µs, so 623456780 counts are 62.345678 s: one minute, two seconds
    // and 345678 µs.
    QTest::newRow("watch 1") << 1 << qint64{623'456'780} << "watch 1 elapsed 00:01:02, 345678 µs";
    // 36610000120 counts are 3661.000012 s, that is 1 h, 1 min and 1 s; the 12 µs must keep their
    // four leading zeros.
    QTest::newRow("watch 8, hours, leading zeros")
        << 8 << qint64{36'610'000'120} << "watch 8 elapsed 01:01:01, 000012 µs";
}

void AccessibilityTest::panelSaysWhatItShows() {
    QFETCH(int, watch);
    QFETCH(qint64, elapsed);
    QFETCH(QString, readout);
    TfraClock* panel = Panel(watch);
    const QString n = QString::number(watch);
    QCOMPARE(Name(panel->btnStart()), "Start watch " + n);

    panel->btnStart()->click();
    // The counter moves after the click that starts the watch, so the whole step counts as
    // elapsed; the refresh then brings it to the readouts.
    Rig().counter.Now += elapsed;
    Rig().app.Engine().RefreshWatch(watch, true, 0);

    QCOMPARE(Name(panel->SSC()), readout);
    QCOMPARE(QAccessible::queryAccessibleInterface(panel->SSC())->role(), QAccessible::StaticText);
    QCOMPARE(Name(panel->SSI()), "watch " + n);
    // The button is named after what a click would do next, so it reads Pause while the watch runs
    // and Start again after the second click below.
    QCOMPARE(Name(panel->btnStart()), "Pause watch " + n);
    QCOMPARE(Name(panel->btnStop()), "Stop watch " + n);
    QCOMPARE(Name(panel->btnSnap()), "Snapshot watch " + n);
    QCOMPARE(QAccessible::queryAccessibleInterface(panel->btnStop())->role(), QAccessible::Button);

    panel->btnSnap()->click();
    // The labels are read by their text, and say what they are in their description.
    QAccessibleInterface* last = QAccessible::queryAccessibleInterface(panel->lblLast());
    QCOMPARE(last->text(QAccessible::Name), panel->lblLast()->text());
    QCOMPARE(last->text(QAccessible::Description), "watch " + n + " last snapshot");

    panel->btnStart()->click();
    QCOMPARE(Name(panel->btnStart()), "Start watch " + n);
}

void AccessibilityTest::indicatorsAreCheckBoxesThatToggle() {
    TLedMatrix* matrix = Child<TLedMatrix>(Window(), "lmClocks");
    QAccessibleInterface* group = QAccessible::queryAccessibleInterface(matrix);
    QCOMPARE(group->childCount(), kWatchCount);
    for (int n = 1; n <= kWatchCount; ++n) {
        // Children count from 0 and watches from 1, so child 0 stands for watch 1.
        QAccessibleInterface* led = group->child(n - 1);
        QCOMPARE(led->text(QAccessible::Name), QString("Show watch %1").arg(n));
        QCOMPARE(led->role(), QAccessible::CheckBox);
        QVERIFY(led->state().checkable);
        // Watch 1 is the one shown at first. The state is a bit-field, so it is cast to bool for
        // QCOMPARE, which takes two values of one type by reference.
        QCOMPARE(bool(led->state().checked), n == 1);
        // Parent and index must lead back to where the child was found, since a screen reader
        // moves through the tree in both directions.
        QCOMPARE(led->parent(), group);
        QCOMPARE(group->indexOfChild(led), n - 1);
    }

    QAccessibleInterface* third = group->child(2);
    // The toggle goes through the action interface, the way assistive software does it, and must
    // change both the checked state and the panel.
    third->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(third->state().checked);
    // isHidden asks about the panel's own state, so the answer does not depend on the window being
    // on screen.
    QVERIFY(!Panel(3)->isHidden());
    third->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(!third->state().checked);
    QVERIFY(Panel(3)->isHidden());
}

void AccessibilityTest::indicatorsAnswerTheKeyboard() {
    TfrmMain& w = Window();
    w.show();
    w.activateWindow();
    // Qt reports a focus widget only while one of its windows is active, so the keys below have to
    // wait for that.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // Tab alone reaches the indicators.
    for (int i = 0; i < 64 && QApplication::focusWidget() != Child<TLedMatrix>(w, "lmClocks");
         ++i) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w,
                        Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), Child<TLedMatrix>(w, "lmClocks"));

    // Starting on the first indicator, right, right, left goes through 0, 1, 2, 1, so Space
    // toggles index 1, which is watch 2.
    QTest::keyClick(Child<TLedMatrix>(w, "lmClocks"), Qt::Key_Right);
    QTest::keyClick(Child<TLedMatrix>(w, "lmClocks"), Qt::Key_Right);
    QTest::keyClick(Child<TLedMatrix>(w, "lmClocks"), Qt::Key_Left);
    QTest::keyClick(Child<TLedMatrix>(w, "lmClocks"), Qt::Key_Space);
    QVERIFY(!Panel(2)->isHidden());
    // One step left reaches index 0 and the next has nowhere to go. Return then hides watch 1,
    // which was visible from the start.
    QTest::keyClick(Child<TLedMatrix>(w, "lmClocks"), Qt::Key_Left);
    QTest::keyClick(Child<TLedMatrix>(w, "lmClocks"), Qt::Key_Left);  // stays on the first
    QTest::keyClick(Child<TLedMatrix>(w, "lmClocks"), Qt::Key_Return);
    QVERIFY(Panel(1)->isHidden());
    QAccessibleInterface* group =
        QAccessible::queryAccessibleInterface(Child<TLedMatrix>(w, "lmClocks"));
    QCOMPARE(group->focusChild(), group->child(0));
}

void AccessibilityTest::statusPanelsReadTheirText() {
    StatusPanelBar* bar = Child<StatusPanelBar>(Window(), "stbMain");
    bar->SetPanelText(0, "hint text");
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(bar);
    QCOMPARE(iface->childCount(), 3);
    QCOMPARE(iface->child(0)->text(QAccessible::Name), "hint text");
    QCOMPARE(iface->child(1)->text(QAccessible::Name), "HWND");
    // Panel 2 holds the window handle for stopwatch-send; off X11 (here, offscreen) it says
    // that there is none.
    QCOMPARE(iface->child(2)->text(QAccessible::Name), "No handle on offscreen");
}

void AccessibilityTest::snapshotListsReadTheirLines() {
    TfrmSnapshot& viewer = Rig().app.Viewer();
    Panel(1)->btnStart()->click();
    // Frequency is the number of counts in a second, so the snapshot is taken one second after the
    // start.
    Rig().counter.Now += Rig().counter.Frequency;
    Rig().app.Engine().RefreshWatch(1, true, 0);
    Panel(1)->btnSnap()->click();

    auto* memo = viewer.findChild<QWidget*>("memW1");
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(memo);
    QCOMPARE(iface->text(QAccessible::Name), "Snapshots of watch 1");
    QAccessibleTextInterface* text = iface->textInterface();
    // A failed QVERIFY returns from the test, which keeps the next line from using a null pointer.
    QVERIFY(text != nullptr);
    // With a single snapshot taken, the whole text of the list must equal the first line the
    // engine holds, with nothing before or after it.
    QCOMPARE(text->text(0, text->characterCount()),
             QString::fromStdString(std::string(Rig().app.Engine().Snapshots(1).front())));
}

// Every control a user can act on or read, in each of the three windows as shown, has a
// name; a text panel that shows nothing yet says what it is for.
void AccessibilityTest::everyControlHasAName() {
    TfrmMain& w = Window();
    TfrmSnapshot& viewer = Rig().app.Viewer();
    TfrmAbout& about = Rig().app.About();
    for (QWidget* window : {static_cast<QWidget*>(&w), static_cast<QWidget*>(&viewer),
                            static_cast<QWidget*>(&about)}) {
        // The walk leaves out invisible parts, so the windows must be shown before it starts.
        window->show();
    }
    // The roles that must be named. Others, such as plain containers, are walked through but not
    // held to it.
    const QList<QAccessible::Role> named = {
        QAccessible::Button,       QAccessible::PushButton, QAccessible::CheckBox,
        QAccessible::RadioButton,  QAccessible::MenuItem,   QAccessible::PageTab,
        QAccessible::EditableText, QAccessible::StaticText, QAccessible::Graphic};
    QStringList nameless;
    QStringList seen;
    // A std::function, because the lambda has to call itself through the captured variable.
    std::function<void(QAccessibleInterface*, const QString&)> walk =
        [&](QAccessibleInterface* iface, const QString& path) {
            // Returning here leaves out the whole subtree below an invisible element.
            if (iface->state().invisible) {
                return;
            }
            const QString here =
                path + '/' +
                (iface->object() != nullptr ? iface->object()->objectName() : QString("-"));
            if (named.contains(iface->role())) {
                seen << iface->text(QAccessible::Name);
                // Trimming keeps a text of nothing but spaces from passing as a name.
                if (iface->text(QAccessible::Name).trimmed().isEmpty() &&
                    iface->text(QAccessible::Description).trimmed().isEmpty()) {
                    // The path of object names tells where the control sits; a part with no
                    // QObject behind it appears as a dash.
                    nameless << here;
                }
            }
            for (int i = 0; i < iface->childCount(); ++i) {
                walk(iface->child(i), here);
            }
        };
    for (QWidget* window : {static_cast<QWidget*>(&w), static_cast<QWidget*>(&viewer),
                            static_cast<QWidget*>(&about)}) {
        walk(QAccessible::queryAccessibleInterface(window), QString());
    }
    // The walk reached into each window.
    for (const char* name : {"Show watch 1", "Snapshots of watch 1", "About Stopwatch"}) {
        QVERIFY2(seen.contains(QString::fromUtf8(name)), name);
    }
    // The nameless controls are reported together in one failure, a path per line.
    QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join('\n')));
}

QTEST_MAIN(AccessibilityTest)
#include "tst_Accessibility.moc"
