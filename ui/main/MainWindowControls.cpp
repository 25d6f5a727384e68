// The main window's controls, as its form lays them out.
#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QScrollArea>
#include <QToolButton>

#include "ui/Hint.h"
#include "ui/Mirror.h"
#include "ui/Tag.h"
#include "ui/clock/PanelMouseDown.h"
#include "ui/clock/ufraClock.h"
#include "ui/controls/GlyphButton.h"
#include "ui/controls/LedMatrix.h"
#include "ui/controls/SevenSegmentInteger.h"
#include "ui/main/StatusPanelBar.h"
#include "ui/main/WindowGeometry.h"
#include "ui/main/ufrmMain.h"

namespace {

struct ToolButtonRow {
    const char* name;
    int left;
    const char* action;  // nullptr for the separator
};

const ToolButtonRow kToolButtons[] = {
    {"ToolButton1", 0, "actStartAll"}, {"ToolButton2", 31, "actPauseAll"},
    {"ToolButton3", 62, "actStopAll"}, {"ToolButton4", 93, "actSnapshotAll"},
    {"ToolButton5", 124, nullptr},     {"ToolButton6", 132, "actViewSnapshot"},
};

constexpr int kSeparatorWidth = 8;

}  // namespace

void TfrmMain::CreateControls() {
    auto* client = new QWidget;
    client->setObjectName("client");
    // On a screen too short for the window's fixed height the client area scrolls, so the
    // lower watches and the status bar stay within reach; otherwise it shows no bars.
    clientScroll_ = new QScrollArea(this);
    clientScroll_->setObjectName("sbxClient");
    clientScroll_->setFrameShape(QFrame::NoFrame);
    clientScroll_->setFocusPolicy(Qt::NoFocus);
    clientScroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    clientScroll_->setWidget(client);
    setCentralWidget(clientScroll_);

    tbMain_ = new QFrame(client);
    tbMain_->setObjectName("tbMain");
    tbMain_->setGeometry(0, 0, kClientWidth, kToolbarHeight);
    for (const ToolButtonRow& row : kToolButtons) {
        if (row.action == nullptr) {
            auto* separator = new QFrame(tbMain_);
            separator->setObjectName(row.name);
            separator->setFrameShape(QFrame::VLine);
            separator->setFrameShadow(QFrame::Sunken);
            separator->setGeometry(row.left, 3, kSeparatorWidth, kToolButtonSize.height() - 6);
            continue;
        }
        auto* button = new QToolButton(tbMain_);
        button->setObjectName(row.name);
        button->setAutoRaise(true);
        button->setIconSize(QSize(24, 24));
        button->setDefaultAction(FindAction(row.action));
        button->setGeometry(QRect(QPoint(row.left, 0), kToolButtonSize));
    }
    auto* panel2 = new QFrame(tbMain_);
    panel2->setObjectName("Panel2");
    panel2->setGeometry(163, 0, 158, kToolbarHeight);
    // The matrix's panel is not part of the window body: a press there moves nothing.
    panel2->setAttribute(Qt::WA_NoMousePropagation);
    lmClocks_ = new TLedMatrix(1, kWatchCount, panel2);
    lmClocks_->setObjectName("lmClocks");
    lmClocks_->setGeometry(4, 10, 144, 11);
    //: The toolbar's row of lights, one per watch. A hint is "tooltip|status bar text".
    ApplyHint(lmClocks_, tr("Show/Hide Stopwatch|Show/Hide Stopwatch"));
    lmClocks_->setAccessibleName(tr("Show/Hide Stopwatch"));
    connect(lmClocks_, &TLedMatrix::OnMouseDownIndicator, this,
            [this](int Row, int Col) { lmClocksMouseDownIndicator(Row, Col); });
    // Right to left, the buttons start at the right edge and the lights follow them.
    MirrorChildren(*panel2);
    MirrorChildren(*tbMain_);

    //: Caption of the frame around the watches.
    GroupBox1_ = new QGroupBox(tr("Watch Group"), client);
    GroupBox1_->setObjectName("GroupBox1");
    GroupBox1_->setGeometry(4, kGroupBoxTopWithToolbar, kGroupBoxWidth, kGroupBoxFrame);
    // Whether a group box keeps a left press or passes it on to the window depends on
    // the Qt version and on the box being checkable; the box takes its own presses,
    // once, whichever it is.
    auto* groupBoxMouseDown = new TPanelMouseDown(GroupBox1_);
    groupBoxMouseDown->SetHandler(
        [this](QObject* sender, QMouseEvent* event) { FormMouseDown(sender, event); });
    GroupBox1_->installEventFilter(groupBoxMouseDown);
    GroupBox1_->setAttribute(Qt::WA_NoMousePropagation);
    for (int n = 1; n <= kWatchCount; ++n) {
        auto* panel = new TfraClock(GroupBox1_);
        panel->setObjectName(QString("pnlWatch%1").arg(n));
        panel->resize(kPanelSize);
        panel->SSI()->SetValue(n);
        panel->NameForWatch(n);
        lmClocks_->SetIndicatorName(0, n - 1, tr("Show watch %1").arg(n));
        for (QWidget* button :
             {static_cast<QWidget*>(panel->btnStart()), static_cast<QWidget*>(panel->btnStop()),
              static_cast<QWidget*>(panel->btnSnap())}) {
            SetTag(button, n);
        }
        connect(panel->btnStart(), &QAbstractButton::clicked, this,
                [this, panel] { btnStartClick(panel->btnStart()); });
        connect(panel->btnStop(), &QAbstractButton::clicked, this,
                [this, panel] { btnStopClick(panel->btnStop()); });
        connect(panel->btnSnap(), &QAbstractButton::clicked, this,
                [this, panel] { btnSnapClick(panel->btnSnap()); });
        panels_[static_cast<std::size_t>(n)] = panel;
    }

    stbMain_ = new StatusPanelBar(client);
    stbMain_->setObjectName("stbMain");
    stbMain_->setGeometry(0, 0, kClientWidth, kStatusBarHeight);
    stbMain_->AddPanel(0, Qt::AlignLeft);  // start-up gives it what the others leave
    //: Status bar: the label before the window handle, Windows' name for it.
    stbMain_->AddPanel(48, Qt::AlignRight, tr("HWND"));
    stbMain_->AddPanel(140, Qt::AlignLeft);
    stbMain_->KeepLeftToRight(2);
    stbMain_->SetPanelDescription(0, tr("hint or time of day"));
    stbMain_->SetPanelDescription(2, tr("window handle"));
}
