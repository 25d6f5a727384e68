/*
 * Publishes the service and turns the outcome into notices: a failure and a wait for the name are
 * each reported, while getting the name at once is silent.
 */
#include "ui/scripting/ScriptingNotice.h"

#include <QString>
#include <cstdio>

#include "platform/ScriptingBus.h"
#include "ui/HintPanel.h"
#include "ui/StatusNotices.h"
#include "ui/scripting/ScriptingService.h"

void PublishScripting(ScriptingService& service, IHintPanel& hints) {
    if (const QString failure = service.Publish(); !failure.isEmpty()) {
        std::fprintf(stderr, "Stopwatch: %s; running without the D-Bus service\n",
                     qPrintable(failure));
        hints.DisplayHint(StatusNotices::NotOnTheSessionBus());
        return;
    }
    if (service.HoldsName()) {
        return;
    }
    std::fprintf(stderr,
                 "Stopwatch: another Stopwatch holds the name %s on the session bus; this one "
                 "takes it over when that one quits\n",
                 ScriptingBus::kServiceName);
    const QString waiting = StatusNotices::OtherInstanceHoldsTheBus();
    hints.DisplayHint(waiting);
    // The text kept in waiting identifies this notice later. The service is also the context
    // object, so the connection ends with it, while hints is captured by reference and must still
    // exist when the name arrives.
    QObject::connect(&service, &ScriptingService::NameTaken, &service, [&hints, waiting] {
        // Unless a later hint has replaced it already, the notice would now mislead.
        if (hints.CurrentHint() == waiting) {
            hints.DisplayHint(QString());
        }
    });
}
