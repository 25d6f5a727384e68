// The View and Option menus and the toolbar's lights: each choice changes the options,
// and the window shows what the options hold, whoever changed them.
#include <QAction>
#include <algorithm>
#include <iterator>

#include "ui/StatusNotices.h"
#include "ui/Tag.h"
#include "ui/clock/ufraClock.h"
#include "ui/controls/LedMatrix.h"
#include "ui/main/PlainCaption.h"
#include "ui/main/StatusPanelBar.h"
#include "ui/main/ufrmMain.h"

namespace {

bool IsPrefixAndDigits(const QString& name, QLatin1StringView prefix) {
    if (!name.startsWith(prefix) || name.size() == prefix.size()) {
        return false;
    }
    const QStringView digits = QStringView(name).sliced(prefix.size());
    return std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); });
}

// The Thread Priority items' tags are not in priority order: Time Critical is 6,
// Highest 0 … Idle 5.
constexpr TThreadPriority kPriorityByTag[] = {
    TThreadPriority::tpHighest,     TThreadPriority::tpHigher, TThreadPriority::tpNormal,
    TThreadPriority::tpLower,       TThreadPriority::tpLowest, TThreadPriority::tpIdle,
    TThreadPriority::tpTimeCritical};

int TagOfPriority(TThreadPriority priority) {
    int tag = 0;
    while (kPriorityByTag[tag] != priority) {
        ++tag;
    }
    return tag;
}

}  // namespace

void TfrmMain::OptionChanged(TOption option) {
    const TOptions& options = deps_.Options;
    switch (option) {
        case TOption::WatchShown:
            ShowShownWatches();
            return;
        case TOption::Toolbar:
            FindAction("actViewToolbar")->setChecked(options.Toolbar());
            tbMain_->setVisible(options.Toolbar());
            ArrangeWatches();
            return;
        case TOption::Statusbar:
            FindAction("actViewStatusbar")->setChecked(options.Statusbar());
            stbMain_->setVisible(options.Statusbar());
            ArrangeWatches();
            return;
        case TOption::Transparent:
            setWindowOpacity(options.AlphaBlendValue() / 255.0);
            setProperty("AlphaBlendValue", options.AlphaBlendValue());
            ShowRadioChoices();
            return;
        case TOption::RefreshDivisor:
        case TOption::ThreadPriority:
            ShowRadioChoices();
            return;
        case TOption::AutoShowSnapList:
            FindAction("actAutoShowSnapList")->setChecked(options.AutoShowSnapList());
            return;
        case TOption::GlobalShortcuts:
            FindAction("actGlobalShortcuts")->setChecked(options.GlobalShortcuts());
            return;
    }
}

void TfrmMain::ShowShownWatches() {
    for (int n = 1; n <= kWatchCount; ++n) {
        const bool shown = deps_.Options.WatchShown(n);
        lmClocks_->SetActive(0, n - 1, shown);
        panels_[static_cast<std::size_t>(n)]->setVisible(shown);
    }
    ArrangeWatches();
}

void TfrmMain::ShowRadioChoices() {
    const TOptions& options = deps_.Options;
    // Each radio item is named by its menu's prefix and digits: "mnuR3", "mnu90", "mnuT2".
    const std::pair<QLatin1StringView, int> checked[] = {
        {QLatin1StringView("mnuR"), options.RefreshDivisor()},
        {QLatin1StringView("mnu"), options.TransparentPercent()},
        {QLatin1StringView("mnuT"), TagOfPriority(options.ThreadPriority())},
    };
    for (QAction* item : findChildren<QAction*>(Qt::FindDirectChildrenOnly)) {
        const QString& name = item->objectName();
        for (const auto& [prefix, tag] : checked) {
            if (IsPrefixAndDigits(name, prefix) && TagOf(item) == tag) {
                item->setChecked(true);
            }
        }
    }
}

void TfrmMain::lmClocksMouseDownIndicator(int, int Col) {
    const int watch = Col + 1;
    deps_.Options.SetWatchShown(watch, !deps_.Options.WatchShown(watch));
}

void TfrmMain::actViewToolbarExecute(QObject*) {
    deps_.Options.SetToolbar(FindAction("actViewToolbar")->isChecked());
}

void TfrmMain::actViewStatusbarExecute(QObject*) {
    deps_.Options.SetStatusbar(FindAction("actViewStatusbar")->isChecked());
}

void TfrmMain::actAutoShowSnapListExecute(QObject*) {
    deps_.Options.SetAutoShowSnapList(FindAction("actAutoShowSnapList")->isChecked());
}

void TfrmMain::actGlobalShortcutsExecute(QObject*) {
    deps_.Options.SetGlobalShortcuts(FindAction("actGlobalShortcuts")->isChecked());
}

void TfrmMain::actTransparentExecute(QObject* Sender) {
    // Only the submenu's items carry a percentage; the action behind it has a Tag of 0,
    // which would make every window invisible.
    if (const auto percent = TagOf(Sender); percent && *percent >= 10 && *percent <= 100) {
        deps_.Options.SetTransparentPercent(*percent);
    }
}

void TfrmMain::actRefreshFreqExecute(QObject* Sender) {
    // Only the refresh items carry a divisor; anything else (no sender, a Tag of 0) gets 1,
    // so the clocks never divide by 0.
    deps_.Options.SetRefreshDivisor(TagOf(Sender).value_or(1));
}

void TfrmMain::mnuT2Click(QObject* Sender) {
    const auto tag = TagOf(Sender);
    if (!tag || *tag < 0 || *tag >= static_cast<int>(std::size(kPriorityByTag))) {
        return;
    }
    const TThreadPriority asked = kPriorityByTag[*tag];
    deps_.Options.SetThreadPriority(asked);
    // The tick threads take the option at once; one the system refuses leaves the option
    // at the priority they run at, which the menu then shows.
    const TThreadPriority inEffect = deps_.Options.ThreadPriority();
    ShowRadioChoices();
    if (inEffect != asked) {
        // Said where hints are said, and kept there like one until the next hint.
        DisplayHint(StatusNotices::PriorityRefused(
            PlainCaption(FindAction(QString("mnuT%1").arg(TagOfPriority(inEffect)))->text())));
    }
}
