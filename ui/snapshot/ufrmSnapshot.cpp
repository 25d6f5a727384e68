#include "ui/snapshot/ufrmSnapshot.h"
#include "ui/Mirror.h"
#include "ui/WindowFont.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWindow>

#include "engine/ICommandRunner.h"
#include "engine/TWatchState.h"
#include "snapshot/SnapshotStore.h"
#include "ui/snapshot/TSnapshotMemo.h"

namespace {

// The client area of a 600 x 386 window with a 4-px sizing frame and a 19-px caption.
constexpr int kClientWidth = 592;
constexpr int kClientHeight = 359;
constexpr int kInnerBorder = 4;
constexpr int kPanelHeight = 29;
constexpr int kButtonTop = 4;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 22;
// OK and Cancel keep the distance to the right edge that they have at the design size.
constexpr int kDesignPanelWidth = kClientWidth - 2 * kInnerBorder;
constexpr int kOKLeft = 421;
constexpr int kCancelLeft = 501;

QString MemoName(int watch) {
    return QStringLiteral("memW%1").arg(watch);
}

}  // namespace

TfrmSnapshot::TfrmSnapshot(const ISnapshotStore& store, ICommandRunner& commands,
                           QWidget* mainWindow, const QIcon& tabIcon)
    // A plain window, not a dialog: X11 keeps dialogs above the rest of the program.
    : QDialog(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      store_(store),
      commands_(commands),
      mainWindow_(mainWindow) {
    setObjectName(QStringLiteral("frmSnapshot"));
    setWindowTitle(tr("View Snapshot"));
    setFont(WindowFont());
    resize(kClientWidth, kClientHeight);
    // Showing it leaves the keyboard alone: the main window comes to the front after every
    // refresh, and a script's command must not take the keyboard at all.
    setAttribute(Qt::WA_ShowWithoutActivating);

    pgcTimers_ = new QTabWidget(this);
    pgcTimers_->setObjectName(QStringLiteral("pgcTimers"));
    for (int w = 1; w <= kWatchCount; ++w) {
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("TabSheet%1").arg(w));
        auto* memo = new TSnapshotMemo(page);
        memo->setObjectName(MemoName(w));
        memo->setAccessibleName(tr("Snapshots of watch %1").arg(w));
        memo->installEventFilter(this);
        memos_.push_back(memo);
        auto* fill = new QVBoxLayout(page);
        fill->setContentsMargins(0, 0, 0, 0);
        fill->addWidget(memo);
        pgcTimers_->addTab(page, tabIcon, QStringLiteral("#%1").arg(w));
    }

    Panel1_ = new QWidget(this);
    Panel1_->setObjectName(QStringLiteral("Panel1"));
    Panel1_->setFixedHeight(kPanelHeight);
    Panel1_->installEventFilter(this);
    //: Button: reads the snapshot lists anew.
    connect(AddButton("btnEdit", tr("&Refresh"), 4), &QPushButton::clicked, this,
            &TfrmSnapshot::btnEditClick);
    //: Button: empties the list of the watch shown.
    connect(AddButton("btnClear", tr("&Clear"), 84), &QPushButton::clicked, this,
            &TfrmSnapshot::btnClearClick);
    //: Button: empties the lists of all watches.
    connect(AddButton("btnClearAll", tr("Clear &All"), 164), &QPushButton::clicked, this,
            &TfrmSnapshot::btnClearAllClick);
    btnSave_ = AddButton("btnSave", tr("&Save"), 244);
    btnOK_ = AddButton("btnOK", tr("&OK"), kOKLeft);
    btnOK_->setDefault(true);
    connect(btnOK_, &QPushButton::clicked, this, &TfrmSnapshot::btnOKClick);
    btnCancel_ = AddButton("btnCancel", tr("&Cancel"), kCancelLeft);
    connect(btnCancel_, &QPushButton::clicked, this, &TfrmSnapshot::btnCancelClick);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kInnerBorder, kInnerBorder, kInnerBorder, kInnerBorder);
    layout->setSpacing(0);
    layout->addWidget(pgcTimers_);
    layout->addWidget(Panel1_);

    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] { activationAsked_ = false; });
    FormCreate();
}

void TfrmSnapshot::FormCreate() {
    // Fixedsys is a Windows face; any fixed-pitch face keeps the line fields in columns.
    QFont fixed(QStringLiteral("DejaVu Sans Mono"), 12);
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setFixedPitch(true);
    for (int w = 1; w <= kWatchCount; ++w) {
        if (TSnapshotMemo* memo = FindMemo(MemoName(w))) {
            memo->setFont(fixed);
        }
    }
    btnSave_->setEnabled(false);
}

QPushButton* TfrmSnapshot::AddButton(const char* name, const QString& caption, int left) {
    auto* button = new QPushButton(caption, Panel1_);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(left, kButtonTop, kButtonWidth, kButtonHeight);
    buttonLefts_.emplace_back(button, left);
    return button;
}

void TfrmSnapshot::Refresh(int watch) {
    // The boxes live as long as the viewer: looking each one up by name on every
    // snapshot cost more than all the rest of a refresh.
    for (int w = 1; w <= kWatchCount; ++w) {
        TSnapshotMemo* memo = memos_[static_cast<std::size_t>(w - 1)];
        memo->MakeReadOnly();
        memo->ShowLines(store_.Snapshots(w));
    }
    if (watch >= 1 && watch <= kWatchCount) {
        pgcTimers_->setCurrentIndex(watch - 1);
    }
}

void TfrmSnapshot::ShowSnapshots(int watch, bool Show) {
    Refresh(watch);
    // The keyboard stays where the user types: a command from a script while another
    // program is active shows and raises the windows but activates neither.
    const bool userHere = QGuiApplication::focusWindow() != nullptr;
    // Some window managers give a window the focus as it appears, whatever it asks for.
    const bool showing = Show && !isVisible();
    if (showing) {
        show();
    }
    if (mainWindow_ == nullptr) {
        return;
    }
    // The main window ends up in front of the viewer, also right after showing it.
    mainWindow_->show();
    mainWindow_->raise();
    // Activating waits for the X server, and the answer queues behind the commands
    // already sent: a burst of scripted snapshots would wait once per snapshot. One
    // request stands until the focus moves.
    if (userHere && (showing || (!mainWindow_->isActiveWindow() && !activationAsked_))) {
        mainWindow_->activateWindow();
        activationAsked_ = true;
    }
}

void TfrmSnapshot::OpenSnapshots() {
    ShowSnapshots(-1, true);
    // Once the menu that asked, if any, has closed. A command from another program while
    // the user works elsewhere, where no window of the program is active, leaves the
    // keyboard there. (A menu's window has the focus until it closes, the main window
    // stays the active one.)
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (QApplication::activeWindow() == nullptr || !isVisible()) {
                return;
            }
            raise();
            activateWindow();
            // Ctrl+A, Ctrl+C work at once on the list shown.
            memos_[static_cast<std::size_t>(pgcTimers_->currentIndex())]->setFocus();
        },
        Qt::QueuedConnection);
}

TSnapshotMemo* TfrmSnapshot::FindMemo(const QString& name) const {
    return findChild<TSnapshotMemo*>(name);
}

void TfrmSnapshot::ClearSnapshots(int watch) {
    if (watch >= 1 && watch <= kWatchCount) {
        memos_[static_cast<std::size_t>(watch - 1)]->ClearLines();
    }
}

void TfrmSnapshot::SetAlphaBlendValue(int alpha) {
    setWindowOpacity(alpha / 255.0);
}

void TfrmSnapshot::btnEditClick() {
    ShowSnapshots(-1, true);
}

void TfrmSnapshot::btnClearClick() {
    commands_.Run(TCommand::ClearSnapshots, pgcTimers_->currentIndex() + 1);
}

void TfrmSnapshot::btnClearAllClick() {
    commands_.Run(TCommand::ClearAllSnapshots, 0);
}

void TfrmSnapshot::btnOKClick() {
    hide();
}

void TfrmSnapshot::btnCancelClick() {
    hide();
}

bool TfrmSnapshot::FormKeyPress(const QKeyEvent& key) const {
    // Users copy split times into other programs.
    if (key.matches(QKeySequence::Copy) || key.matches(QKeySequence::SelectAll)) {
        return false;
    }
    // Escape (Cancel) and Tab (focus) keep their window roles.
    const int code = key.key();
    if (code == Qt::Key_Escape || code == Qt::Key_Tab || code == Qt::Key_Backtab) {
        return false;
    }
    return !key.text().isEmpty();
}

bool TfrmSnapshot::eventFilter(QObject* watched, QEvent* event) {
    // Only the lists take typed text: buttons and tabs keep their own keys, as they
    // would with a key preview that discards characters.
    if (event->type() == QEvent::KeyPress && qobject_cast<TSnapshotMemo*>(watched) != nullptr) {
        return FormKeyPress(static_cast<const QKeyEvent&>(*event));
    }
    if (watched == Panel1_ && event->type() == QEvent::Resize) {
        PlaceButtons();
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmSnapshot::PlaceButtons() {
    // OK and Cancel keep their distance to the end edge that they have at the design size;
    // right to left, every button takes the mirror spot.
    const int shift = Panel1_->width() - kDesignPanelWidth;
    for (const auto& [button, left] : buttonLefts_) {
        const int placed = left >= kOKLeft ? left + shift : left;
        button->setGeometry(
            VisualPlace(*Panel1_, QRect(placed, kButtonTop, kButtonWidth, kButtonHeight)));
    }
}

void TfrmSnapshot::showEvent(QShowEvent* event) {
    if (!centred_) {
        centred_ = true;
        move(screen()->geometry().center() - rect().center());
    }
    QDialog::showEvent(event);
}
