// stopwatch-send.exe against a window in another process (command_window.exe), both
// found beside this test.
#include <gtest/gtest.h>

#include <windows.h>

#include <optional>
#include <string>

#include "platform/HandleText.h"

namespace {

// Keeps everything up to and including the last slash of this program's own path and puts the name
// after it. With no slash at all, npos + 1 wraps to 0 and the bare name is left.
std::wstring Beside(const wchar_t* name) {
    wchar_t path[MAX_PATH]{};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    const std::wstring self(path);
    return self.substr(0, self.find_last_of(L"\\/") + 1) + name;
}

// Widens byte by byte, which is right for ASCII alone; the handle texts and codes passed here are
// ASCII.
std::wstring Wide(const std::string& ascii) {
    return std::wstring(ascii.begin(), ascii.end());
}

// A process whose standard output and error come back through one pipe.
class Child {
public:
    explicit Child(const std::wstring& program, const std::wstring& arguments) {
        // The child must inherit the write end to use it as its output, so the pipe is made
        // inheritable and the read end is then taken out again.
        SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
        HANDLE write = nullptr;
        CreatePipe(&output_, &write, &inheritable, 0);
        SetHandleInformation(output_, HANDLE_FLAG_INHERIT, 0);
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdOutput = write;
        startup.hStdError = write;
        // Quoted because the folder may contain spaces. CreateProcessW may write into its command
        // line, hence a string of our own and data().
        std::wstring commandLine = L"\"" + Beside(program.c_str()) + L"\" " + arguments;
        started_ = CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE,
                                  CREATE_NO_WINDOW, nullptr, nullptr, &startup, &process_) != FALSE;
        // The child now holds its own copy. Were this one kept open, the pipe would not break when
        // the child ends, and ReadLine would wait out its deadline instead of seeing the end.
        CloseHandle(write);
    }

    // A command_window runs until it is closed, so it is ended here; otherwise its marked window
    // would still be found by the client in the next test. For a child that has already ended, the
    // terminate call merely fails.
    ~Child() {
        if (started_) {
            TerminateProcess(process_.hProcess, 1);
            CloseHandle(process_.hThread);
            CloseHandle(process_.hProcess);
        }
        CloseHandle(output_);
    }

    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool Started() const { return started_; }

    // The next whole line of output, waiting up to `waitMs`; none if none came.
    std::optional<std::string> ReadLine(DWORD waitMs) {
        // The deadline is looked at only after the buffer has no whole line and the pipe is empty,
        // so a wait of 0 still returns a line that has already been written.
        const ULONGLONG deadline = GetTickCount64() + waitMs;
        for (;;) {
            if (const auto end = buffered_.find('\n'); end != std::string::npos) {
                std::string line = buffered_.substr(0, end);
                buffered_.erase(0, end + 1);
                // A C program's text-mode output on Windows ends its lines with "\r\n".
                if (!line.empty() && line.back() == '\r') {
                    line.pop_back();
                }
                return line;
            }
            DWORD available = 0;
            // Peeking first keeps ReadFile from blocking on an empty pipe, which would ignore the
            // deadline.
            if (!PeekNamedPipe(output_, nullptr, 0, nullptr, &available, nullptr)) {
                return std::nullopt;  // the process has ended and said all it had
            }
            if (available > 0) {
                // A chunk may hold several lines or part of one: from "1\r\n0\r\n" this call
                // returns "1", and "0\r\n" stays in buffered_ for the next.
                std::string chunk(available, '\0');
                DWORD read = 0;
                ReadFile(output_, chunk.data(), available, &read, nullptr);
                buffered_.append(chunk, 0, read);
                continue;
            }
            if (GetTickCount64() >= deadline) {
                return std::nullopt;
            }
            Sleep(5);
        }
    }

    // The exit code once the process has ended, within 30 s.
    std::optional<DWORD> ExitCode() {
        DWORD code = 0;
        if (WaitForSingleObject(process_.hProcess, 30'000) != WAIT_OBJECT_0 ||
            !GetExitCodeProcess(process_.hProcess, &code)) {
            return std::nullopt;
        }
        return code;
    }

    // Everything not read yet, once the process has ended.
    std::string Rest() {
        while (ReadLine(0)) {
        }
        return buffered_;
    }

private:
    PROCESS_INFORMATION process_{};
    HANDLE output_ = nullptr;
    bool started_ = false;
    std::string buffered_;
};

struct ClientRun {
    std::optional<DWORD> exitCode;
    std::string said;  // what it wrote, all lines
};

ClientRun Send(const std::wstring& arguments) {
    Child client(L"stopwatch-send.exe", arguments);
    // Waiting for the end first means that all output is in the pipe, so the reads below need no
    // wait. The loop takes the whole lines, and Rest adds a last one without a newline.
    const auto exitCode = client.ExitCode();
    std::string said;
    while (const auto line = client.ReadLine(0)) {
        said += *line + '\n';
    }
    return {exitCode, said + client.Rest()};
}

// A stand-in main window in its own process, and its handle text.
struct Window {
    // The handle is printed after the window has been made and marked, so once it is read the
    // window can be found. If no line comes within 20 s the handle stays empty, which the tests
    // check before using it.
    explicit Window(const wchar_t* options = L"") : process(L"command_window.exe", options) {
        handle = process.ReadLine(20'000).value_or("");
    }

    // The text carries 32 bits of the handle. They are sign-extended to pointer width, as Windows
    // does with handles: 0x80000001 becomes 0xFFFFFFFF80000001 in a 64-bit build.
    HWND Hwnd() const {
        const auto value = ParseHandleText(handle).value_or(0);
        return reinterpret_cast<HWND>(static_cast<std::intptr_t>(static_cast<std::int32_t>(value)));
    }

    Child process;
    std::string handle;
};

TEST(CommandRoundTrip, ASentCommandHasRunWhenTheClientReturns) {
    Window window;
    ASSERT_FALSE(window.handle.empty());
    // The nine characters after the '[': --window is expected to take these as well as the whole
    // handle text.
    const std::wstring hex = Wide(window.handle.substr(window.handle.find('[') + 1, 9));
    const struct {
        std::wstring arguments;
        const char* code;
    } rows[] = {
        {L"101", "101"},
        {L"snap 3", "3"},
        {L"snap all", "0"},
        {L"--window " + Wide(window.handle) + L" stop-all", "112"},
        {L"--window=" + hex + L" toggle 8", "108"},
        {L"--lparam 7 -1", "-1"},
        {L"-- -2147483648", "-2147483648"},
    };
    // One window serves all rows. Each row reads a single line, so a code that ran twice would
    // turn up as the wrong answer in the next row.
    for (const auto& row : rows) {
        const ClientRun run = Send(row.arguments);
        EXPECT_EQ(run.exitCode, 0u) << run.said;
        // Written before the window answered, so there without waiting.
        EXPECT_EQ(window.process.ReadLine(0), row.code);
    }
}

TEST(CommandRoundTrip, PostedCommandsArriveInTheOrderSent) {
    Window window;
    ASSERT_FALSE(window.handle.empty());
    const char* codes[] = {"101", "1", "0", "112", "105", "-7", "200"};
    for (const char* code : codes) {
        const ClientRun run = Send(L"--post " + Wide(code));
        EXPECT_EQ(run.exitCode, 0u) << run.said;
    }
    // Each command takes the window 200 ms, so the seven need at least 1.4 s in all; hence a real
    // wait here, unlike after a sent command. The codes are not in numeric order, so a sorted
    // result would show.
    for (const char* code : codes) {
        EXPECT_EQ(window.process.ReadLine(10'000), code);
    }
}

TEST(CommandRoundTrip, OnlyMarkedWindowsCountAndSeveralAreNamed) {
    // This window has the main window's caption but no command target. It must be refused both
    // when the client searches and when it is named outright, and no marked window may exist until
    // those two runs are over.
    Window unmarked(L"--unmarked");
    ASSERT_FALSE(unmarked.handle.empty());

    ClientRun run = Send(L"101");
    EXPECT_EQ(run.exitCode, 1u);
    EXPECT_EQ(run.said, "stopwatch-send: no running Stopwatch main window found\n");

    run = Send(L"--window " + Wide(unmarked.handle) + L" 101");
    EXPECT_EQ(run.exitCode, 1u);
    EXPECT_EQ(run.said,
              "stopwatch-send: window " + unmarked.handle + " is not a Stopwatch main window\n");

    Window first;
    Window second;
    // With two candidates and no --window, the client must name both and give the command to
    // neither.
    run = Send(L"101");
    EXPECT_EQ(run.exitCode, 1u);
    EXPECT_NE(run.said.find("several Stopwatch main windows"), std::string::npos) << run.said;
    EXPECT_NE(run.said.find(first.handle), std::string::npos) << run.said;
    EXPECT_NE(run.said.find(second.handle), std::string::npos) << run.said;
    EXPECT_EQ(first.process.ReadLine(0), std::nullopt);
    EXPECT_EQ(second.process.ReadLine(0), std::nullopt);
}

TEST(CommandRoundTrip, AClosedWindowIsGoneAndAHungOneTimesOut) {
    Window closed;
    ASSERT_FALSE(closed.handle.empty());
    // Closing destroys the window, which ends the message loop, and the process returns 0. Waiting
    // for that exit makes sure the handle is dead before the client is given it.
    PostMessageW(closed.Hwnd(), WM_CLOSE, 0, 0);
    ASSERT_EQ(closed.process.ExitCode(), 0u);
    ClientRun run = Send(L"--window " + Wide(closed.handle) + L" 101");
    EXPECT_EQ(run.exitCode, 1u);
    EXPECT_EQ(run.said, "stopwatch-send: no such window " + closed.handle + "\n");

    // The closed window is gone, so this is the only marked one and the client finds it without
    // --window. It sleeps for 30 s, far longer than the client's half second.
    Window hung(L"--stall");
    ASSERT_FALSE(hung.handle.empty());
    const ULONGLONG start = GetTickCount64();
    run = Send(L"--timeout 0.5 101");
    // Starting the client is part of the measured time, so only the lower bound is checked.
    EXPECT_GE(GetTickCount64() - start, 500u);
    EXPECT_EQ(run.exitCode, 1u);
    EXPECT_EQ(run.said, "stopwatch-send: no reply from window " + hung.handle + " within 0.5 s\n");
}

}  // namespace
