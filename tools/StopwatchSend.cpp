// stopwatch-send: drives a running Stopwatch from scripts by its command message, and
// starts, pauses exactly and reads it back over the session bus.

#include <string>
#include <vector>

#include "platform/LanguageChoice.h"
#include "tools/BusClient.h"
#include "tools/ClientConsole.h"
#include "tools/ClientText.h"
#include "tools/CommandSender.h"
#include "tools/SendArguments.h"

namespace {

const char* Usage() {
    // Translators: keep the command words, the option names and the words that status prints
    // as they are, and the descriptions in their column; %1 is the program's name on the
    // session bus.
    return Tr(R"(Usage: stopwatch-send [OPTION]... COMMAND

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
%1:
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
)");
}

}  // namespace

int main(int argc, char** argv) {
    UseClientLanguage(ChooseShippedLanguage(DesktopLanguages(), ClientLanguages()));
    const std::vector<std::string> args(argv + 1, argv + argc);
    const SendArguments parsed = ParseSendArguments(args);
    if (parsed.help) {
        WriteOut(Format(Usage(), {STOPWATCH_APP_ID}));
        return 0;
    }
    if (parsed.version) {
        // For programs: the same in every language.
        WriteOut("stopwatch-send " STOPWATCH_VERSION "\n");
        return 0;
    }
    if (!parsed.error.empty()) {
        // Translators: %1 says what is wrong with the command line.
        WriteError("stopwatch-send: " + Format(Tr("%1 (see --help)"), {parsed.error}) + "\n");
        return 2;
    }
    std::string out;
    const std::string failure =
        parsed.options.bus ? RunBusRequest(*parsed.options.bus, parsed.options.timeout, out)
                           : SendCommandMessage(parsed.options);
    WriteOut(out);
    if (!failure.empty()) {
        WriteError("stopwatch-send: " + failure + "\n");
        return 1;
    }
    return 0;
}
