#pragma once

#include <xcb/xcb.h>

#include <QtGlobal>
#include <array>
#include <cstdint>

// A second connection to the X server, to send hand-made messages: malformed ones, or
// many at once without a client process for each.
class RawSender final {
public:
    RawSender();
    ~RawSender();
    Q_DISABLE_COPY_MOVE(RawSender)

    xcb_atom_t Atom(const char* name);

    void Send(std::uint32_t window, xcb_atom_t type, std::uint8_t format,
              const std::array<std::uint32_t, 5>& data);
    // The command message as a posted one: no reply window.
    void Post(std::uint32_t window, std::int32_t code);

    // Marks a window as a main window, as the receiver does, without a receiver.
    void MarkAsMainWindow(std::uint32_t window);

private:
    void Sync();

    xcb_connection_t* connection_;
    xcb_atom_t commandAtom_ = XCB_ATOM_NONE;
};
