// A large copy from the real program's viewer reaches another program whole: xclip reads
// what `stopwatch-send lines` reads, and a reader of its own sees the text come in the
// increments of the X selection conventions (INCR), none larger than a quarter megabyte.

#include <xcb/xcb.h>

#include <QElapsedTimer>
#include <QTest>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/window/ClipboardIncrements.h"
#include "support/ClientRun.h"
#include "support/RawSender.h"
#include "support/RunningProgram.h"
#include "support/ViewerCopy.h"

namespace {

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using XcbPtr = std::unique_ptr<T, FreeDeleter>;

// How the clipboard's text came: the increments' sizes (one, of the whole, when it came
// in one piece) and the text.
struct Received {
    bool incremental = false;
    QList<qsizetype> increments;
    QByteArray text;
};

class ClipboardReader final {
public:
    ClipboardReader() : c_(xcb_connect(nullptr, nullptr)) {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
        window_ = xcb_generate_id(c_);
        const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(c_, 0, window_, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          screen->root_visual, XCB_CW_EVENT_MASK, &mask);
    }
    ~ClipboardReader() { xcb_disconnect(c_); }
    Q_DISABLE_COPY_MOVE(ClipboardReader)

    // Asks the clipboard's owner for UTF8_STRING and takes it as the conventions say; empty
    // when no answer came within 10 s.
    Received Read() {
        const xcb_atom_t property = Atom("STOPWATCH_TEST_PASTE");
        xcb_convert_selection(c_, window_, Atom("CLIPBOARD"), Atom("UTF8_STRING"), property,
                              XCB_CURRENT_TIME);
        xcb_flush(c_);
        Received received;
        if (!Await(XCB_SELECTION_NOTIFY)) {
            return received;
        }
        auto first = Take(property);
        if (!first) {
            return received;
        }
        received.incremental = first->type == Atom("INCR");
        if (!received.incremental) {
            received.text = Value(*first);
            received.increments << received.text.size();
            return received;
        }
        // Taking (deleting) each increment asks for the next; an empty one is the end.
        for (;;) {
            if (!Await(XCB_PROPERTY_NOTIFY)) {
                return {};
            }
            auto part = Take(property);
            if (!part) {
                continue;  // the notice of a deletion, ours
            }
            const QByteArray bytes = Value(*part);
            if (bytes.isEmpty()) {
                return received;
            }
            received.increments << bytes.size();
            received.text += bytes;
        }
    }

private:
    xcb_atom_t Atom(const char* name) {
        const XcbPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
            c_, xcb_intern_atom(c_, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
            nullptr));
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }

    // Waits for an event of that type (a new value, for a property notice).
    bool Await(std::uint8_t type) {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 10'000) {
            const XcbPtr<xcb_generic_event_t> event(xcb_poll_for_event(c_));
            if (!event) {
                QTest::qWait(1);
                continue;
            }
            if ((event->response_type & 0x7F) != type) {
                continue;
            }
            if (type != XCB_PROPERTY_NOTIFY ||
                reinterpret_cast<const xcb_property_notify_event_t*>(event.get())->state ==
                    XCB_PROPERTY_NEW_VALUE) {
                return true;
            }
        }
        return false;
    }

    // The property's value, deleted as it is read; none when it is not there.
    XcbPtr<xcb_get_property_reply_t> Take(xcb_atom_t property) {
        XcbPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            c_,
            xcb_get_property(c_, 1, window_, property, XCB_GET_PROPERTY_TYPE_ANY, 0,
                             64 * 1024 * 1024 / 4),
            nullptr));
        return reply && reply->type != XCB_ATOM_NONE ? std::move(reply) : nullptr;
    }

    static QByteArray Value(xcb_get_property_reply_t& reply) {
        return {static_cast<const char*>(xcb_get_property_value(&reply)),
                xcb_get_property_value_length(&reply) * reply.format / 8};
    }

    xcb_connection_t* c_;
    xcb_window_t window_ = 0;
};

}  // namespace

class ClipboardIncrementsTest final : public QObject {
    Q_OBJECT

private slots:
    void aLargeCopyComesWholeInSmallIncrements() {
        // About a megabyte of lines: four increments or more.
        constexpr int kSnapshots = 12'000;
        RunningProgram program;
        QVERIFY(program.Ready());
        QCOMPARE(RunClient({"toggle", "1"}).exitCode, 0);
        RawSender raw;
        for (int i = 0; i < kSnapshots; ++i) {
            raw.Post(program.WindowId(), 1);
        }
        // Code 9 does nothing; its answer comes once everything before it has run.
        QCOMPARE(RunClient({"--timeout", "300", "9"}).exitCode, 0);
        const ClientRun lines = RunClient({"--timeout", "300", "lines", "1"});
        QCOMPARE(lines.exitCode, 0);
        QCOMPARE(lines.out.count('\n'), kSnapshots);
        const QString listed = lines.out.chopped(1);  // the client ends its last line

        std::uint32_t viewer = 0;
        QVERIFY(QTest::qWaitFor(
            [&] { return (viewer = FindWindow(program.Pid(), "View Snapshot")) != 0; }));
        QCOMPARE(CopyViewerList(viewer), listed);

        ClipboardReader reader;
        const Received received = reader.Read();
        QVERIFY2(received.incremental,
                 qPrintable(QStringLiteral("came whole, %1 bytes").arg(received.text.size())));
        QVERIFY(received.increments.size() >= 4);
        for (const qsizetype increment : received.increments) {
            QVERIFY2(increment <= qsizetype{ClipboardIncrements::kIncrement},
                     qPrintable(QStringLiteral("an increment of %1 bytes").arg(increment)));
        }
        QCOMPARE(QString::fromUtf8(received.text), listed);
    }
};

QTEST_MAIN(ClipboardIncrementsTest)
#include "ClipboardIncrementsTest.moc"
