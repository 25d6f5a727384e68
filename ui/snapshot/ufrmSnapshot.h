#pragma once

#include <QDialog>
#include <QPointer>
#include <utility>
#include <vector>

class ICommandRunner;
class ISnapshotStore;
class QIcon;
class QKeyEvent;
class QPushButton;
class QTabWidget;
class TSnapshotMemo;

// The snapshot viewer: one tab per watch, each showing that watch's snapshot list, read
// only, as it stood at the latest refresh. Created hidden, hidden (never destroyed) when closed.
//
// Give it no QObject parent: a window owned by the main window would be kept above
// it, and the viewer must let the main window come to the front.
class TfrmSnapshot final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TfrmSnapshot)

public:
    // The viewer reads the lists from `store` and runs its Clear buttons' commands through
    // `commands`; `mainWindow` is brought to the front after every refresh; `tabIcon` is
    // shown on every tab.
    TfrmSnapshot(const ISnapshotStore& store, ICommandRunner& commands, QWidget* mainWindow,
                 const QIcon& tabIcon);

    // Refreshes all eight lists; watch 1..8 selects its tab (-1: the active tab stays);
    // Show shows a hidden viewer.
    void ShowSnapshots(int watch, bool Show);
    // Refreshes and shows the lists for the user who asked to see them: while the user is
    // in the program, the viewer comes to the front with the keyboard in its list.
    void OpenSnapshots();
    // The text box of that component name, or none.
    TSnapshotMemo* FindMemo(const QString& name) const;
    // Empties the watch's box, once its list is empty.
    void ClearSnapshots(int watch);
    // 0 (invisible) .. 255 (opaque), the main window's Transparent command.
    void SetAlphaBlendValue(int alpha);

    void btnEditClick();
    void btnClearClick();
    void btnClearAllClick();
    void btnOKClick();
    void btnCancelClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    bool FormKeyPress(const QKeyEvent& key) const;
    QPushButton* AddButton(const char* name, const QString& caption, int left);
    // The buttons at their spots from the start edge; OK and Cancel at the end edge.
    void PlaceButtons();
    void Refresh(int watch);

    const ISnapshotStore& store_;
    ICommandRunner& commands_;
    QPointer<QWidget> mainWindow_;  // not owned: it may go first
    QTabWidget* pgcTimers_ = nullptr;
    std::vector<TSnapshotMemo*> memos_;  // memW1 .. memW8
    QWidget* Panel1_ = nullptr;
    QPushButton* btnSave_ = nullptr;
    // Each button of Panel1 with its left at the design size.
    std::vector<std::pair<QPushButton*, int>> buttonLefts_;
    QPushButton* btnOK_ = nullptr;
    QPushButton* btnCancel_ = nullptr;
    bool centred_ = false;
    bool activationAsked_ = false;  // the main window's, since the focus last moved
};
