// The command message: other programs drive the watches by code. A code runs its
// command of the command table as choosing the command's menu item would, and does
// nothing while the user could not choose that item.
#include <QAction>

#include "engine/CommandTable.h"
#include "ui/main/ufrmMain.h"

void TfrmMain::WMCommandMessage(std::int32_t code) {
    const auto call = CommandOfCode(code);
    if (!call) {
        return;
    }
    const auto item = commandItems_.find({call->row->command, call->watch});
    if (item != commandItems_.end() && item->second->isEnabled()) {
        engine_.Run(call->row->command, call->watch);
    }
}
