// The command message: other programs drive the watches by code. A code runs its
// command of the command table as choosing the command's menu item would, and does
// nothing while the user could not choose that item.
#include <QAction>

#include "engine/CommandTable.h"
#include "ui/main/ufrmMain.h"

void TfrmMain::RunCommandCall(const TCommandRow& row, int watch) {
    const auto item = commandItems_.find({row.command, watch});
    if (item != commandItems_.end() && item->second->isEnabled()) {
        engine_.Run(row.command, watch);
    }
}

void TfrmMain::WMCommandMessage(std::int32_t code) {
    if (const auto call = CommandOfCode(code)) {
        RunCommandCall(*call->row, call->watch);
    }
}
