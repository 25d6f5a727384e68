/*
 * Starts a copy of the program in a temporary folder and finds its windows from outside, by asking
 * the X server. FindTopLevel walks the root's children, considers those whose _NET_WM_PID matches,
 * and leaves the last test to its caller: the receiver's mark for the main window, title and
 * visibility for others. Each search opens and closes a connection of its own. The constructor
 * repeats the search until the window answers a command; a failure on the way leaves window_ at 0,
 * so Ready() has to be checked before the handle is used.
 */
#include "support/RunningProgram.h"

#include <signal.h>
#include <xcb/xcb.h>

#include <QFile>
#include <QTest>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>

#include "platform/CommandMessageProtocol.h"
#include "platform/HandleText.h"
#include "support/ClientRun.h"

namespace {

constexpr int kStartLimitMs = 20000;

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using XcbPtr = std::unique_ptr<T, FreeDeleter>;

xcb_atom_t InternAtom(xcb_connection_t* c, const char* name) {
    const XcbPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// A window without the property still gives a reply, with a value length of 0, so a reply alone
// doesn't prove that the property is there. The limit of 256 counts 32-bit units: a title is cut
// after 1024 bytes.
XcbPtr<xcb_get_property_reply_t> Property(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name,
                                          xcb_atom_t type) {
    return XcbPtr<xcb_get_property_reply_t>(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, name, type, 0, 256), nullptr));
}

using Connection = std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)>;

// A connection to the display, or none.
Connection Connect() {
    Connection c(xcb_connect(nullptr, nullptr), xcb_disconnect);
    // xcb_connect returns an object even when it fails, so the error has to be asked for; the
    // failed one is still disconnected as c goes out of scope.
    return xcb_connection_has_error(c.get()) ? Connection(nullptr, xcb_disconnect) : std::move(c);
}

bool Viewable(xcb_connection_t* c, xcb_window_t window) {
    const XcbPtr<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr));
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

// The first top-level window of process `pid` that `wanted` takes, or 0.
std::uint32_t FindTopLevel(qint64 pid,
                           const std::function<bool(xcb_connection_t*, xcb_window_t)>& wanted) {
    const Connection connection = Connect();
    xcb_connection_t* c = connection.get();
    if (c == nullptr) {
        return 0;
    }
    const xcb_atom_t pidAtom = InternAtom(c, "_NET_WM_PID");
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    // Under Xvfb no window manager frames the windows: they are the root's children.
    const XcbPtr<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr));
    if (!tree) {
        return 0;
    }
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        const auto owner = Property(c, children[i], pidAtom, XCB_ATOM_CARDINAL);
        // The value is read only once its length shows one whole 32-bit item. The owner is tested
        // before `wanted`, which spares other programs' windows its further requests.
        if (owner && xcb_get_property_value_length(owner.get()) == 4 &&
            *static_cast<const std::uint32_t*>(xcb_get_property_value(owner.get())) == pid &&
            wanted(c, children[i])) {
            return children[i];
        }
    }
    return 0;
}

QString TitleOf(xcb_connection_t* c, xcb_window_t window) {
    const auto name =
        Property(c, window, InternAtom(c, "_NET_WM_NAME"), InternAtom(c, "UTF8_STRING"));
    return name ? QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(name.get())),
                                    xcb_get_property_value_length(name.get()))
                : QString();
}

}  // namespace

std::uint32_t FindMainWindow(qint64 pid) {
    return FindTopLevel(pid, [](xcb_connection_t* c, xcb_window_t window) {
        const auto mark = Property(c, window, InternAtom(c, CommandMessage::kWindowMarkerAtom),
                                   XCB_ATOM_CARDINAL);
        return mark && xcb_get_property_value_length(mark.get()) == 4;
    });
}

std::uint32_t FindWindow(qint64 pid, const QString& titleStart) {
    // A window carries its title before it is mapped; input sent to it then is refused.
    return FindTopLevel(pid, [&](xcb_connection_t* c, xcb_window_t window) {
        return TitleOf(c, window).startsWith(titleStart) && Viewable(c, window);
    });
}

QString WindowTitle(std::uint32_t window) {
    const Connection c = Connect();
    return c ? TitleOf(c.get(), window) : QString();
}

RunningProgram::RunningProgram(bool keepErrors, const QProcessEnvironment& environment,
                               const QStringList& arguments) {
    const QString copy = folder_.filePath("stopwatch");
    if (!QFile::copy(STOPWATCH_PROGRAM_PATH, copy)) {
        return;
    }
    process_.setProcessEnvironment(environment);
    // With keepErrors only standard output is forwarded, so standard error stays buffered for
    // Errors().
    process_.setProcessChannelMode(keepErrors ? QProcess::ForwardedOutputChannel
                                              : QProcess::ForwardedChannels);
    process_.start(copy, arguments);
    if (!process_.waitForStarted()) {
        return;
    }
    std::uint32_t found = 0;
    // The limit is checked between tries, so a client run begun just before 20 s can overrun it by
    // up to its own 15 s.
    const bool answers = QTest::qWaitFor(
        [&] {
            found = FindMainWindow(Pid());
            // Code 9 does nothing; its reply says the window takes commands.
            return found != 0 &&
                   RunClientBlocked({"--window", QString::number(found), "9"}).exitCode == 0;
        },
        kStartLimitMs);
    window_ = answers ? found : 0;
}

// Ending the process here means that folder_, destroyed after this body, is removed when the
// program no longer writes to it.
RunningProgram::~RunningProgram() {
    Kill();
}

QString RunningProgram::Handle() const {
    return QString::fromStdString(HandleText(window_));
}

QString RunningProgram::Errors() {
    return QString::fromLocal8Bit(process_.readAllStandardError());
}

void RunningProgram::Freeze() {
    ::kill(static_cast<pid_t>(Pid()), SIGSTOP);
}

void RunningProgram::Thaw() {
    ::kill(static_cast<pid_t>(Pid()), SIGCONT);
}

void RunningProgram::Kill() {
    if (!Alive()) {
        return;
    }
    // SIGKILL also ends a process stopped by Freeze(), so no Thaw() is needed first.
    process_.kill();
    process_.waitForFinished();
}
