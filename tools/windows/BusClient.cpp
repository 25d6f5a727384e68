#include "tools/BusClient.h"

// Windows has no session bus; what needs one is refused with the reason, and the
// command message's words still work.
std::string RunBusRequest(const BusRequest&, std::chrono::milliseconds, std::string& out) {
    out.clear();
    return "no session bus on Windows: use the command message (toggle N, snap N, start-all, "
           "pause-all, stop-all or a code)";
}
