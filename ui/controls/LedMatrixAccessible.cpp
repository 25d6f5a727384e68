/*
 * Presents the matrix to assistive tools as a group with one child interface per indicator.
 * TLedMatrixAccessible creates a child when it is first asked for, registers it with Qt and keeps
 * its id; the destructor deletes those that were made. Children hold no state of their own: they
 * read names, states and rectangles from the matrix and send actions back through PressIndicator.
 * Both classes use the matrix's row-by-row numbering.
 */
#include "ui/controls/LedMatrixAccessible.h"

#include <QWindow>

#include "ui/controls/LedMatrix.h"

namespace {

// Stands for one indicator by its flat index. The guarded pointer turns null when the matrix is
// destroyed, which isValid reports; methods that read the matrix need it alive.
class TIndicatorAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TIndicatorAccessible(TLedMatrix* matrix, int index) : matrix_(matrix), index_(index) {}

    bool isValid() const override { return !matrix_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return matrix_->window()->windowHandle(); }

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(matrix_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? matrix_->IndicatorName(Row(), Col()) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        const QRect local = matrix_->IndicatorRect(Row(), Col());
        // Assistive tools work in screen coordinates, so the corner is mapped from the widget's
        // own.
        return {matrix_->mapToGlobal(local.topLeft()), local.size()};
    }
    QAccessible::Role role() const override { return QAccessible::CheckBox; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.checkable = true;
        state.checked = matrix_->Active(Row(), Col());
        state.focusable = true;
        const TLedMatrix::TCell current = matrix_->CurrentIndicator();
        // Keyboard focus belongs to the whole matrix, so an indicator has it only while it is also
        // the current cell.
        state.focused = matrix_->hasFocus() && current.row == Row() && current.col == Col();
        state.invisible = !matrix_->isVisible();
        return state;
    }

    // Qt finds the actions through this cast; without it the methods below would not be reached.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override { return {toggleAction(), pressAction()}; }
    void doAction(const QString& name) override {
        // Both actions do the same, since a press is the one thing an indicator accepts.
        if (name == toggleAction() || name == pressAction()) {
            matrix_->PressIndicator(Row(), Col());
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // Reverses the flat index: with 8 columns, 10 gives row 1 and column 2. A matrix without
    // columns has no children, so the divisor is not 0 here.
    int Row() const { return index_ / matrix_->ColCount(); }
    int Col() const { return index_ % matrix_->ColCount(); }

    QPointer<TLedMatrix> matrix_;
    int index_;
};

}  // namespace

// One slot for each indicator, where 0 means that no interface has been made yet. The matrix's
// dimensions do not change after construction, so the slots keep fitting.
TLedMatrixAccessible::TLedMatrixAccessible(TLedMatrix* matrix)
    : QAccessibleWidget(matrix, QAccessible::Grouping),
      ids_(static_cast<std::size_t>(matrix->RowCount() * matrix->ColCount()), 0) {}

TLedMatrixAccessible::~TLedMatrixAccessible() {
    for (const QAccessible::Id id : ids_) {
        if (id != 0) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
}

// The cast holds because the constructor passes a TLedMatrix to the base class.
TLedMatrix* TLedMatrixAccessible::Matrix() const {
    return static_cast<TLedMatrix*>(widget());
}

int TLedMatrixAccessible::childCount() const {
    return static_cast<int>(ids_.size());
}

QAccessibleInterface* TLedMatrixAccessible::child(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    // Taken by reference, so the id registered below is stored in the slot and later calls return
    // the same interface. indexOfChild relies on that when it compares pointers.
    QAccessible::Id& id = ids_[static_cast<std::size_t>(index)];
    if (id == 0) {
        id = QAccessible::registerAccessibleInterface(new TIndicatorAccessible(Matrix(), index));
    }
    return QAccessible::accessibleInterface(id);
}

int TLedMatrixAccessible::indexOfChild(const QAccessibleInterface* child) const {
    for (int i = 0; i < childCount(); ++i) {
        const QAccessible::Id id = ids_[static_cast<std::size_t>(i)];
        // Slots still at 0 are skipped, so a search creates no interfaces.
        if (id != 0 && QAccessible::accessibleInterface(id) == child) {
            return i;
        }
    }
    return -1;
}

QAccessibleInterface* TLedMatrixAccessible::childAt(int x, int y) const {
    const auto cell = Matrix()->IndicatorAt(Matrix()->mapFromGlobal(QPoint(x, y)));
    // A point between indicators has no cell and gives null.
    return cell ? child(cell->row * Matrix()->ColCount() + cell->col) : nullptr;
}

QAccessibleInterface* TLedMatrixAccessible::focusChild() const {
    if (!Matrix()->hasFocus()) {
        return nullptr;
    }
    const TLedMatrix::TCell current = Matrix()->CurrentIndicator();
    return child(current.row * Matrix()->ColCount() + current.col);
}
