#include "platform/window/SessionBusWarmUp.h"

#include <QDBusConnection>

TSessionBusWarmUp::TSessionBusWarmUp() : thread_([] { QDBusConnection::sessionBus(); }) {}

TSessionBusWarmUp::~TSessionBusWarmUp() {
    Finish();
}

void TSessionBusWarmUp::Finish() {
    if (thread_.joinable()) {
        thread_.join();
    }
}
