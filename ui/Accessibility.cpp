#include "ui/Accessibility.h"

#include <QAccessible>

#include "ui/LiveTextAccessible.h"
#include "ui/controls/LedMatrix.h"
#include "ui/controls/LedMatrixAccessible.h"
#include "ui/controls/SegmentReadout.h"
#include "ui/main/StatusPanel.h"
#include "ui/snapshot/TSnapshotMemo.h"
#include "ui/snapshot/TSnapshotMemoAccessible.h"

namespace {

// Qt asks for every class of an object's ancestry in turn, most derived first.
QAccessibleInterface* StopwatchAccessible(const QString& /*className*/, QObject* object) {
    if (auto* readout = qobject_cast<TSegmentReadout*>(object)) {
        return new TLiveTextAccessible(readout, [readout] { return readout->AccessibleText(); });
    }
    if (auto* panel = qobject_cast<StatusPanel*>(object)) {
        return new TLiveTextAccessible(panel, [panel] { return panel->Text(); });
    }
    if (auto* matrix = qobject_cast<TLedMatrix*>(object)) {
        return new TLedMatrixAccessible(matrix);
    }
    if (auto* memo = qobject_cast<TSnapshotMemo*>(object)) {
        return new TSnapshotMemoAccessible(memo);
    }
    return nullptr;
}

}  // namespace

void EnsureAccessibleFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(StopwatchAccessible);
        return true;
    }();
    (void)installed;
}
