/*
 * Sends clipboard text larger than one increment piece by piece under X11's INCR protocol, as a
 * filter on the native events Qt receives. A selection request that qualifies becomes an entry in
 * the transfer list, and the reader is told that pieces will follow. Each time the reader deletes
 * the property, the next piece is written to it, until an empty one ends the transfer. A timer
 * drops entries that stopped moving. Events declined here return false and go on to Qt.
 */
#include "platform/window/ClipboardIncrements.h"

#include <xcb/xcb.h>

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>
#include <algorithm>

#include "platform/window/QtX11.h"

namespace {

// A reader that takes no increment for this long is given up, as Qt gives one up.
constexpr auto kStall = std::chrono::seconds(5);

// A reader's window may go at any time; the error that follows is of no interest.
void ChangeProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                    xcb_atom_t type, std::uint8_t format, std::uint32_t length, const void* data) {
    // The checked form keeps an error out of the event queue that Qt reads, and discarding the
    // reply drops it without waiting for the server.
    xcb_discard_reply(
        connection, xcb_change_property_checked(connection, XCB_PROP_MODE_REPLACE, window, property,
                                                type, format, length, data)
                        .sequence);
}

// The mask replaces what this connection had selected on the window; other clients' masks are
// untouched.
void Listen(xcb_connection_t* connection, xcb_window_t window, std::uint32_t mask) {
    xcb_discard_reply(connection, xcb_change_window_attributes_checked(connection, window,
                                                                       XCB_CW_EVENT_MASK, &mask)
                                      .sequence);
}

}  // namespace

ClipboardIncrements::ClipboardIncrements() : connection_(QtX11Connection()) {
    // Without an X11 connection no filter is installed, so the object stays idle and the
    // destructor has nothing to remove.
    if (!connection_) {
        return;
    }
    clipboardAtom_ = InternAtom(connection_, "CLIPBOARD");
    incrAtom_ = InternAtom(connection_, "INCR");
    // The targets whose answer is the text's UTF-8 as stored.
    for (const char* name : {"UTF8_STRING", "text/plain;charset=utf-8", "text/plain"}) {
        textTargets_.push_back(InternAtom(connection_, name));
    }
    stallCheck_.setSingleShot(true);
    QObject::connect(&stallCheck_, &QTimer::timeout, [this] { DropStalled(); });
    QCoreApplication::instance()->installNativeEventFilter(this);
}

ClipboardIncrements::~ClipboardIncrements() {
    if (connection_) {
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }
}

bool ClipboardIncrements::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* generic = static_cast<const xcb_generic_event_t*>(message);
    switch (generic->response_type & 0x7F) {
        case XCB_SELECTION_REQUEST:
            return Start(*static_cast<const xcb_selection_request_event_t*>(message));
        case XCB_PROPERTY_NOTIFY:
            return SendNext(*static_cast<const xcb_property_notify_event_t*>(message));
        default:
            return false;
    }
}

bool ClipboardIncrements::Start(const xcb_selection_request_event_t& request) {
    const bool clipboard = request.selection == clipboardAtom_;
    if (!clipboard && request.selection != XCB_ATOM_PRIMARY) {
        return false;
    }
    if (std::find(textTargets_.begin(), textTargets_.end(), request.target) == textTargets_.end()) {
        return false;
    }
    const QClipboard* board = QGuiApplication::clipboard();
    const QClipboard::Mode mode = clipboard ? QClipboard::Clipboard : QClipboard::Selection;
    if (!(clipboard ? board->ownsClipboard() : board->ownsSelection())) {
        return false;
    }
    const QMimeData* data = board->mimeData(mode);
    if (data == nullptr || !data->hasFormat(QStringLiteral("text/plain"))) {
        return false;
    }
    TSharedText text;
    // Text already held in shared form is taken as it is; anything else is put into a string of
    // its own, which the transfer keeps alive after the clipboard changes.
    if (const auto* shared = dynamic_cast<const ISharedClipboardText*>(data)) {
        text = shared->SharedText();
    } else {
        const QByteArray bytes = data->data(QStringLiteral("text/plain"));
        text = {std::make_shared<const std::string>(bytes.constData(), bytes.size()), 0,
                static_cast<std::size_t>(bytes.size())};
    }
    // Exactly 262144 bytes still go to Qt; one byte more starts a transfer here.
    if (text.size() <= kIncrement) {
        return false;  // one property holds it: Qt sends it
    }
    // Readers older than the conventions name no property: the target stands in.
    const xcb_atom_t property =
        request.property != XCB_ATOM_NONE ? request.property : request.target;
    // The reader deletes the property to ask for each next increment.
    Listen(connection_, request.requestor, XCB_EVENT_MASK_PROPERTY_CHANGE);
    const auto size = static_cast<std::uint32_t>(text.size());
    // Listening has to come first: the reader's deletion of this property asks for the first
    // piece, and if it went unnoticed the transfer would stall.
    ChangeProperty(connection_, request.requestor, property, incrAtom_, 32, 1, &size);
    xcb_selection_notify_event_t notify{};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = request.time;
    notify.requestor = request.requestor;
    notify.selection = request.selection;
    notify.target = request.target;
    notify.property = property;
    xcb_send_event(connection_, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&notify));
    xcb_flush(connection_);
    transfers_.push_back(
        {request.requestor, property, request.target, std::move(text), 0, Clock::now()});
    stallCheck_.start(kStall);
    return true;
}

bool ClipboardIncrements::SendNext(const xcb_property_notify_event_t& deleted) {
    // Writing a piece raises the same event with another state; only a deletion asks for more.
    if (deleted.state != XCB_PROPERTY_DELETE) {
        return false;
    }
    const auto transfer = std::find_if(transfers_.begin(), transfers_.end(), [&](const auto& t) {
        return t.requestor == deleted.window && t.property == deleted.atom;
    });
    if (transfer == transfers_.end()) {
        return false;
    }
    // An increment of no bytes, after the last, ends the transfer.
    const std::size_t length = std::min(kIncrement, transfer->text.size() - transfer->sent);
    // The count sent never passes the size, so the subtraction cannot wrap. A text of 600000 bytes
    // goes as 262144, 262144, 75712 and then 0 bytes.
    ChangeProperty(connection_, transfer->requestor, transfer->property, transfer->type, 8,
                   static_cast<std::uint32_t>(length),
                   transfer->text.Part(transfer->sent, length).data());
    if (length == 0) {
        // Copied first, because the erase invalidates the iterator. Events stay on while another
        // transfer to the same window still needs them.
        const xcb_window_t requestor = transfer->requestor;
        transfers_.erase(transfer);
        if (std::none_of(transfers_.begin(), transfers_.end(),
                         [&](const TTransfer& t) { return t.requestor == requestor; })) {
            Listen(connection_, requestor, XCB_EVENT_MASK_NO_EVENT);
        }
    } else {
        transfer->sent += length;
        transfer->moved = Clock::now();
    }
    xcb_flush(connection_);
    return true;
}

void ClipboardIncrements::DropStalled() {
    const auto now = Clock::now();
    // Age is tested only when the timer fires: a transfer that last moved three seconds before a
    // check survives it and goes at the next, at least eight seconds after it moved.
    std::erase_if(transfers_, [&](const TTransfer& t) { return now - t.moved >= kStall; });
    if (!transfers_.empty()) {
        stallCheck_.start(kStall);
    }
}
