// stopwatch-send: drives a running Stopwatch from scripts by its command message.

#include <iostream>
#include <string>
#include <vector>

#include "tools/CommandSender.h"
#include "tools/SendArguments.h"

namespace {

constexpr const char* kUsage = R"(Usage: stopwatch-send [OPTION]... COMMAND

Sends a command to a running Stopwatch and, unless --post is given, returns once
the command has run.

COMMAND is a code (any signed 32-bit number; codes without a command do nothing)
or one of:
  start N, pause N, toggle N   start watch N (1 to 8), or pause it if it runs
  snap N                       snapshot of watch N
  snap all                     snapshot of all watches
  start-all, pause-all, stop-all

Options:
  --window HANDLE    the main window, as its status bar shows the handle:
                     132296, H000204C8, 0x204C8 or 132296[H000204C8];
                     without it, the one running Stopwatch is used
  --post             send and return at once, without waiting for the command
  --timeout SECONDS  how long to wait for the command to run (default 5)
  --lparam N         the message's LParam (the program ignores it)
  --help             show this text

Exit status: 0 done, 1 no window, several windows, time-out or no display,
2 wrong arguments.
)";

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const SendArguments parsed = ParseSendArguments(args);
    if (parsed.help) {
        std::cout << kUsage;
        return 0;
    }
    if (!parsed.error.empty()) {
        std::cerr << "stopwatch-send: " << parsed.error << " (see --help)\n";
        return 2;
    }
    const std::string failure = SendCommandMessage(parsed.options);
    if (!failure.empty()) {
        std::cerr << "stopwatch-send: " << failure << '\n';
        return 1;
    }
    return 0;
}
