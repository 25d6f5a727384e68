#include "ui/scripting/ScriptingNotice.h"

#include <QString>
#include <cstdio>

#include "platform/ScriptingBus.h"
#include "ui/main/ufrmMain.h"
#include "ui/scripting/ScriptingService.h"

void PublishScripting(ScriptingService& service, TfrmMain& window) {
    if (const QString failure = service.Publish(); !failure.isEmpty()) {
        std::fprintf(stderr, "Stopwatch: %s; running without the D-Bus service\n",
                     qPrintable(failure));
        window.DisplayHint(TfrmMain::tr(
            "This Stopwatch is not on the session bus: scripts can send it command codes only."));
        return;
    }
    if (service.HoldsName()) {
        return;
    }
    std::fprintf(stderr,
                 "Stopwatch: another Stopwatch holds the name %s on the session bus; this one "
                 "takes it over when that one quits\n",
                 ScriptingBus::kServiceName);
    const QString waiting = TfrmMain::tr("Scripts reach the other Stopwatch until it quits.");
    window.DisplayHint(waiting);
    QObject::connect(&service, &ScriptingService::NameTaken, &window, [&window, waiting] {
        // Unless a later hint has replaced it already, the notice would now mislead.
        if (window.CurrentHint() == waiting) {
            window.DisplayHint(QString());
        }
    });
}
