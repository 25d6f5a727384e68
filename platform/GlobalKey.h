#pragma once

#include <string>

// A key that the program registers for the whole desktop, always with Ctrl+Shift held:
// F1 … F12 or the digit keys 0 … 9 of the main keyboard. Each window system turns it
// into its own key code.
struct TGlobalKey {
    enum class Kind { Function, Digit };
    Kind kind;
    int number;  // F1 … F12: 1 … 12; the digit keys: 0 … 9

    bool operator==(const TGlobalKey&) const = default;
};

// The key in Qt's portable words, e.g. "Ctrl+Shift+F3" or "Ctrl+Shift+0"; the windows show it
// in the words of the user's language.
std::string GlobalKeyName(TGlobalKey key);

// Whether the desktop is a Wayland session, where the program's X11 grabs see only keys
// typed into other X11 windows.
bool WaylandSession();
