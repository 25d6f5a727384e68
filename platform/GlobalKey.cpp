#include "platform/GlobalKey.h"

#include <cstdlib>
#include <cstring>

std::string GlobalKeyName(TGlobalKey key) {
    return "Ctrl+Shift+" + std::string(key.kind == TGlobalKey::Kind::Function ? "F" : "") +
           std::to_string(key.number);
}

bool WaylandSession() {
    // A Wayland desktop sets both for its programs; XWayland programs see them too.
    const char* display = std::getenv("WAYLAND_DISPLAY");
    const char* session = std::getenv("XDG_SESSION_TYPE");
    return (display != nullptr && *display != '\0') ||
           (session != nullptr && std::strcmp(session, "wayland") == 0);
}
