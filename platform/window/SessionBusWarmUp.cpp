/*
 * Opens the session bus on a thread that the destructor joins.
 */
#include "platform/window/SessionBusWarmUp.h"

#include <QDBusConnection>

TSessionBusWarmUp::TSessionBusWarmUp() : thread_([] { QDBusConnection::sessionBus(); }) {}

TSessionBusWarmUp::~TSessionBusWarmUp() {
    thread_.join();
}
