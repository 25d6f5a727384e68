// stopwatch-send: drives a running Stopwatch from scripts by its command message, and
// starts, pauses exactly and reads it back over the session bus.

#include <iostream>
#include <string>
#include <vector>

#include "tools/BusClient.h"
#include "tools/CommandSender.h"
#include "tools/SendArguments.h"

namespace {

constexpr const char* kUsage = R"(Usage: stopwatch-send [OPTION]... COMMAND

Sends a command to a running Stopwatch and, unless --post is given, returns once
the command has run.

COMMAND is a code (any signed 32-bit number; codes without a command do nothing)
or one of these words, sent as the command message to the main window:
  toggle N                     start watch N (1 to 8), or pause it if it runs
  snap N                       snapshot of watch N
  snap all                     snapshot of all watches
  start-all                    start all shown watches
  pause-all                    pause all watches
  stop-all                     stop all watches
or one of these, asked over the session bus of the Stopwatch that holds the name
)" STOPWATCH_APP_ID R"(:
  start N                      start watch N; a running watch is left as it is
  pause N                      pause watch N; a watch that does not run is left
  stop N                       stop watch N, as its panel's stop button does
  clear N                      empty watch N's snapshot list
  clear-all                    empty every watch's snapshot list
  show                         show the snapshot list
  status                       one line per watch: number, shown or hidden,
                               running, paused or stopped, elapsed time as in
                               a snapshot line, elapsed seconds (with a point)
  lines N                      watch N's snapshot lines, as the viewer shows them

Options:
  --window HANDLE    the main window, as its status bar shows the handle:
                     132296, H000204C8, 0x204C8 or 132296[H000204C8];
                     without it, the one running Stopwatch is used
  --post             send and return at once, without waiting for the command
  --timeout SECONDS  how long to wait for the command to run (default 5)
  --lparam N         the message's LParam (the program ignores it)
  --help             show this text
  --version          show the version
--window, --post and --lparam are for the command message only.

Exit status: 0 done, 1 no window, several windows, no Stopwatch on the session
bus, time-out or no display, 2 wrong arguments.
)";

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const SendArguments parsed = ParseSendArguments(args);
    if (parsed.help) {
        std::cout << kUsage;
        return 0;
    }
    if (parsed.version) {
        std::cout << "stopwatch-send " STOPWATCH_VERSION "\n";
        return 0;
    }
    if (!parsed.error.empty()) {
        std::cerr << "stopwatch-send: " << parsed.error << " (see --help)\n";
        return 2;
    }
    std::string out;
    const std::string failure =
        parsed.options.bus ? RunBusRequest(*parsed.options.bus, parsed.options.timeout, out)
                           : SendCommandMessage(parsed.options);
    std::cout << out;
    if (!failure.empty()) {
        std::cerr << "stopwatch-send: " << failure << '\n';
        return 1;
    }
    return 0;
}
