#pragma once

#include <xcb/xcb.h>

// Qt's own connection to the X server, for the parts that speak X11 beside Qt: none off
// X11 (the offscreen platform of widget tests).
xcb_connection_t* QtX11Connection();

// The atom of that name on `connection`, made when missing; XCB_ATOM_NONE on failure.
xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name);
