#include "platform/window/CommandMessageReceiver.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <utility>

CommandMessageReceiver::CommandMessageReceiver(WId window, Handler handler)
    : target_(reinterpret_cast<HWND>(window), std::move(handler)) {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

bool CommandMessageReceiver::Available() {
    return QGuiApplication::platformName() == QLatin1String("windows");
}

CommandMessageReceiver::~CommandMessageReceiver() {
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool CommandMessageReceiver::nativeEventFilter(const QByteArray& eventType, void* message,
                                               qintptr* result) {
    // Qt's window procedure shows every message of its windows here, sent and posted
    // alike; the dispatcher's own look at posted ones ("windows_dispatcher_MSG") would
    // run a posted code twice.
    if (eventType != "windows_generic_MSG") {
        return false;
    }
    const auto* msg = static_cast<const MSG*>(message);
    LRESULT answer = 0;
    if (!target_.Handle(msg->hwnd, msg->message, msg->wParam, &answer)) {
        return false;
    }
    *result = answer;
    return true;
}
