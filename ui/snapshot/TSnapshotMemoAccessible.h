/*
 * Lets Qt's accessibility layer question one TSnapshotMemo. Qt obtains the text half of the object
 * through interface_cast and then calls the text methods on it, while state and the one-argument
 * text answer for the widget as a whole.
 */
#pragma once

#include <QAccessibleWidget>

class TSnapshotMemo;

// What assistive tools see of a viewer list: read-only multi-line text, with its
// selection, read from the list's storage as the box draws it.
class TSnapshotMemoAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TSnapshotMemoAccessible(TSnapshotMemo* memo);

    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    // The result is an untyped pointer and the class has two bases, so it must be converted to
    // QAccessibleTextInterface* before it is returned; a bare `this` would address the wrong base.
    void* interface_cast(QAccessible::InterfaceType t) override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    TSnapshotMemo* Memo() const;
};
