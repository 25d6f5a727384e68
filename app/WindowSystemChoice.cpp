#include "app/WindowSystemChoice.h"

#include <QtGlobal>
#include <utility>

namespace {

struct TSetting {
    const char* name;
    const char* value;
};

// clang-format off
constexpr TSetting kSettings[] = {
    // The command message and the handle are X11's: X11, or XWayland on a Wayland desktop.
    {"QT_QPA_PLATFORM",  "xcb"},
    // Qt guards each repaint of pixels it handed over in shared memory with a round trip to
    // the X server, which wakes both the GUI and the X event thread every frame the clock
    // shows. The repaints here are small (a status panel, the readouts), so their pixels
    // cost less sent over the connection.
    {"QT_XCB_NO_MITSHM", "1"},
};
// clang-format on

}  // namespace

TWindowSystemChoice::TWindowSystemChoice() {
    for (const TSetting& setting : kSettings) {
        if (qEnvironmentVariableIsEmpty(setting.name)) {
            qputenv(setting.name, setting.value);
            made_.append(setting.name);
        }
    }
}

void TWindowSystemChoice::Restore() {
    for (const QByteArray& name : std::as_const(made_)) {
        qunsetenv(name.constData());
    }
    made_.clear();
}
