/*
 * Carries out one request over the user's session bus and turns the replies into printable text or
 * a one-line reason. RunBusRequest makes a Program, whose constructor opens the connection, then
 * issues one call for a command or a list of lines, or three calls per watch for the status. The
 * first failure is kept in the Program and makes later calls do nothing, so a caller can issue
 * several and look at Failure() once before it reads the replies.
 */
#include "tools/BusClient.h"

#include <systemd/sd-bus.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

#include "engine/TWatchState.h"
#include "platform/RegionalSettings.h"
#include "platform/ScriptingBus.h"
#include "tools/ClientText.h"
#include "tools/SecondsText.h"
#include "tools/StatusLine.h"

namespace {

struct BusCloser {
    void operator()(sd_bus* bus) const { sd_bus_flush_close_unref(bus); }
};
struct MessageUnref {
    void operator()(sd_bus_message* m) const { sd_bus_message_unref(m); }
};
using Reply = std::unique_ptr<sd_bus_message, MessageUnref>;

// One connection to the session bus and calls on the program's object.
class Program final {
public:
    explicit Program(std::chrono::milliseconds timeout) : timeout_(timeout) {
        sd_bus* bus = nullptr;
        const int r = sd_bus_open_user(&bus);
        bus_.reset(bus);
        if (r < 0) {
            failure_ = Format(Tr("no session bus (%1)"), {std::strerror(-r)});
            return;
        }
        // sd-bus counts time-outs in microseconds: 300 ms is passed as 300000.
        sd_bus_set_method_call_timeout(
            bus, static_cast<std::uint64_t>(
                     std::chrono::duration_cast<std::chrono::microseconds>(timeout).count()));
    }

    const std::string& Failure() const { return failure_; }

    // Calls `method` with the watch number, if any; none after a failure.
    Reply Call(const char* method, int watch) {
        if (!failure_.empty()) {
            return nullptr;
        }
        sd_bus_error error = SD_BUS_ERROR_NULL;
        sd_bus_message* reply = nullptr;
        // Watch 0 means no watch, so the method is called without arguments; otherwise the number
        // goes as one 32-bit integer, type "i".
        const int r = watch == 0
                          ? sd_bus_call_method(bus_.get(), ScriptingBus::kServiceName,
                                               ScriptingBus::kObjectPath, ScriptingBus::kInterface,
                                               method, &error, &reply, "")
                          : sd_bus_call_method(bus_.get(), ScriptingBus::kServiceName,
                                               ScriptingBus::kObjectPath, ScriptingBus::kInterface,
                                               method, &error, &reply, "i", watch);
        if (r < 0) {
            failure_ = Describe(r, error);
        }
        // Describe reads the error's name and message, so the error is freed only after it. A
        // failed call leaves reply null, and the caller gets an empty Reply.
        sd_bus_error_free(&error);
        return Reply(reply);
    }

    // Notes a reply that does not read as the interface says, with what was asked.
    void Malformed(std::string failure) { failure_ = std::move(failure); }

private:
    // Turns a missing service and a time-out into translated sentences; other errors give the
    // bus's own message, or the errno text when there is none. sd-bus returns negative errno
    // values, hence -r.
    std::string Describe(int r, const sd_bus_error& error) const {
        if (sd_bus_error_has_name(&error, SD_BUS_ERROR_SERVICE_UNKNOWN) ||
            sd_bus_error_has_name(&error, SD_BUS_ERROR_NAME_HAS_NO_OWNER)) {
            return Format(Tr("no Stopwatch on the session bus (nothing holds %1)"),
                          {ScriptingBus::kServiceName});
        }
        if (r == -ETIMEDOUT || sd_bus_error_has_name(&error, SD_BUS_ERROR_NO_REPLY)) {
            return Format(Tr("no reply from Stopwatch on the session bus within %1 s"),
                          {SecondsText(timeout_)});
        }
        return error.message != nullptr ? error.message : std::strerror(-r);
    }

    std::chrono::milliseconds timeout_;
    std::unique_ptr<sd_bus, BusCloser> bus_;
    std::string failure_;
};

// On a failure the lines made so far are returned, and RunBusRequest discards them.
std::string Status(Program& program) {
    const std::string separator = ReadRegionalSeparators().TimeSeparator;
    std::string out;
    for (int n = 1; n <= kWatchCount; ++n) {
        WatchStatus status{n, false, false, 0, 0};
        int shown = 0;
        int running = 0;
        double seconds = 0;
        const Reply shownReply = program.Call("IsShown", n);
        const Reply runningReply = program.Call("IsRunning", n);
        const Reply elapsedReply = program.Call("GetElapsed", n);
        // Checked before reading, since a failed call leaves its reply null.
        if (!program.Failure().empty()) {
            return out;
        }
        // sd-bus stores a boolean "b" in an int, so shown and running are ints here and become
        // bool below; "xdx" is a 64-bit integer, a double and a 64-bit integer. A frequency of 0
        // or less counts as malformed.
        if (sd_bus_message_read(shownReply.get(), "b", &shown) < 0 ||
            sd_bus_message_read(runningReply.get(), "b", &running) < 0 ||
            sd_bus_message_read(elapsedReply.get(), "xdx", &status.counts, &seconds,
                                &status.frequency) < 0 ||
            status.frequency <= 0) {
            program.Malformed(Tr("the replies to the status questions do not match the interface"));
            return out;
        }
        status.shown = shown != 0;
        status.running = running != 0;
        out += StatusLine(status, separator) + '\n';
    }
    return out;
}

std::string Lines(Program& program, int watch) {
    const Reply reply = program.Call("GetSnapshotLines", watch);
    if (!reply) {
        return {};
    }
    char** lines = nullptr;
    if (sd_bus_message_read_strv(reply.get(), &lines) < 0) {
        program.Malformed(
            Format(Tr("the reply to %1 does not match the interface"), {"GetSnapshotLines"}));
        return {};
    }
    std::string out;
    // The array and its strings belong to the caller and are freed here; a null array gives no
    // lines.
    for (char** line = lines; line != nullptr && *line != nullptr; ++line) {
        out += *line;
        out += '\n';
        std::free(*line);
    }
    std::free(lines);
    return out;
}

}  // namespace

std::string RunBusRequest(const BusRequest& request, std::chrono::milliseconds timeout,
                          std::string& out) {
    Program program(timeout);
    switch (request.what) {
        case BusRequest::What::Command:
            // The temporary string supplies a terminating zero and lives until the call returns.
            // The reply is dropped, since only a failure matters.
            program.Call(std::string(CommandRow(request.command).busMethod).c_str(), request.watch);
            break;
        case BusRequest::What::Status:
            out = Status(program);
            break;
        case BusRequest::What::Lines:
            out = Lines(program, request.watch);
            break;
    }
    if (!program.Failure().empty()) {
        out.clear();
    }
    return program.Failure();
}
