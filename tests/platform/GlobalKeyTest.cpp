/*
 * Checks the text that GlobalKeyName gives a shortcut, and which environment makes WaylandSession
 * answer true. The second test changes the environment of its own process, so ScopedVariable
 * restores each variable when a row ends.
 */
#include "platform/GlobalKey.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

using Kind = TGlobalKey::Kind;

TEST(GlobalKey, NamesCarryBothModifiersAndTheKeyAsTheMenusWriteIt) {
    const struct {
        TGlobalKey key;
        const char* name;
    } rows[] = {
        {{Kind::Function, 1}, "Ctrl+Shift+F1"},   {{Kind::Function, 10}, "Ctrl+Shift+F10"},
        {{Kind::Function, 12}, "Ctrl+Shift+F12"}, {{Kind::Digit, 0}, "Ctrl+Shift+0"},
        {{Kind::Digit, 8}, "Ctrl+Shift+8"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(GlobalKeyName(row.key), row.name);
    }
}

// Sets an environment variable for one scope, or removes it (no value).
class ScopedVariable {
public:
    // Keeps the name as a pointer, so it must outlive this object; the string literals used below
    // do.
    ScopedVariable(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            // Copied before Set runs, because setenv may invalidate the pointer that getenv
            // returned.
            old_ = old;
        }
        Set(value);
    }
    // An empty old_ means the variable did not exist, so it is removed again instead of being left
    // as an empty string.
    ~ScopedVariable() { Set(old_); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    void Set(const std::optional<std::string>& value) {
        if (value) {
            setenv(name_, value->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    const char* name_;
    std::optional<std::string> old_;
};

TEST(GlobalKey, AWaylandSessionIsKnownByItsDisplayOrItsSessionType) {
    const struct {
        std::optional<std::string> display;
        std::optional<std::string> session;
        bool wayland;
    } rows[] = {
        {std::nullopt, std::nullopt, false},
        {std::nullopt, "x11", false},
        {"", "tty", false},
        {std::nullopt, "wayland", true},
        {"wayland-0", std::nullopt, true},
        {"wayland-0", "x11", true},
        {"", "wayland", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.display.value_or("(none)") + " " + row.session.value_or("(none)"));
        // Both variables are set or removed in each row, so the session running the tests cannot
        // sway the result. An empty display counts as none.
        const ScopedVariable display("WAYLAND_DISPLAY", row.display);
        const ScopedVariable session("XDG_SESSION_TYPE", row.session);
        EXPECT_EQ(WaylandSession(), row.wayland);
    }
}

}  // namespace
