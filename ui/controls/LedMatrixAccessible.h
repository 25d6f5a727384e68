#pragma once

#include <QAccessibleWidget>
#include <QPointer>
#include <vector>

class TLedMatrix;

// The matrix as screen readers see it: a group whose children are its indicators, each a
// check box that is checked while lit and toggled by pressing it.
class TLedMatrixAccessible final : public QAccessibleWidget {
public:
    explicit TLedMatrixAccessible(TLedMatrix* matrix);
    ~TLedMatrixAccessible() override;
    TLedMatrixAccessible(const TLedMatrixAccessible&) = delete;
    TLedMatrixAccessible& operator=(const TLedMatrixAccessible&) = delete;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

private:
    TLedMatrix* Matrix() const;

    // Indicators have no object of their own, so their interfaces are made here, on first
    // demand, and registered with Qt until the matrix's interface goes.
    mutable std::vector<QAccessible::Id> ids_;
};
