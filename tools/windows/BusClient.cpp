#include "tools/BusClient.h"

#include "tools/ClientText.h"

// Windows has no session bus; what needs one is refused with the reason, and the
// command message's words still work.
std::string RunBusRequest(const BusRequest&, std::chrono::milliseconds, std::string& out) {
    out.clear();
    return Tr(
        "no session bus on Windows: use the command message (toggle N, snap N, start-all, "
        "pause-all, stop-all or a code)");
}
