#pragma once

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QTimer>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/window/SharedClipboardText.h"

struct xcb_connection_t;
struct xcb_selection_request_event_t;
struct xcb_property_notify_event_t;

// Sends a large text the program put on the clipboard (or the primary selection), such as
// a viewer list of tens of megabytes, to the program that pastes it in increments of a
// quarter megabyte. Qt sends a text larger than that whole, or in increments of the largest
// X request (16 MB), and the X server and the reader take about twice as long over those as
// over many small ones. Only requests for the text, while Qt holds the selection, are taken
// here; Qt answers the rest (the list of targets, a clipboard manager's) as before. Off X11
// it does nothing.
class ClipboardIncrements final : public QAbstractNativeEventFilter {
public:
    static constexpr std::size_t kIncrement = 256 * 1024;

    ClipboardIncrements();
    ~ClipboardIncrements() override;
    Q_DISABLE_COPY_MOVE(ClipboardIncrements)

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    using Clock = std::chrono::steady_clock;

    // One reader's transfer: the text (held, for the clipboard may change meanwhile), how
    // much of it has gone, and when it last moved.
    struct TTransfer {
        std::uint32_t requestor;
        std::uint32_t property;
        std::uint32_t type;
        TSharedText text;
        std::size_t sent = 0;
        Clock::time_point moved;
    };

    bool Start(const xcb_selection_request_event_t& request);
    bool SendNext(const xcb_property_notify_event_t& deleted);
    void DropStalled();

    xcb_connection_t* connection_ = nullptr;
    std::uint32_t clipboardAtom_ = 0;
    std::uint32_t incrAtom_ = 0;
    std::vector<std::uint32_t> textTargets_;
    std::vector<TTransfer> transfers_;
    // A reader that stops taking increments (it ended, or its window went) is given up.
    QTimer stallCheck_;
};
