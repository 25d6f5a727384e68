#include "platform/window/GlobalKeys.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>

namespace {

constexpr xcb_keysym_t kF1 = 0xFFBE;
constexpr xcb_keysym_t kNumLock = 0xFF7F;
constexpr xcb_keysym_t kScrollLock = 0xFF14;

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using XcbReply = std::unique_ptr<T, FreeDeleter>;

xcb_connection_t* X11Connection() {
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_keysym_t KeySymOf(TGlobalKey key) {
    return key.kind == TGlobalKey::Kind::Function ? kF1 + static_cast<xcb_keysym_t>(key.number - 1)
                                                  : static_cast<xcb_keysym_t>('0' + key.number);
}

// The keyboard's keysym table, to find the keycodes of keysyms in.
class KeyboardMap {
public:
    explicit KeyboardMap(xcb_connection_t* c) {
        const xcb_setup_t* setup = xcb_get_setup(c);
        first_ = setup->min_keycode;
        const auto count = static_cast<std::uint8_t>(setup->max_keycode - first_ + 1);
        reply_.reset(
            xcb_get_keyboard_mapping_reply(c, xcb_get_keyboard_mapping(c, first_, count), nullptr));
    }

    // The first keycode whose unshifted keysym is `keysym`; 0 when the keyboard has none.
    xcb_keycode_t KeycodeOf(xcb_keysym_t keysym) const {
        if (!reply_ || reply_->keysyms_per_keycode == 0) {
            return 0;
        }
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(reply_.get());
        const int length = xcb_get_keyboard_mapping_keysyms_length(reply_.get());
        for (int i = 0; i < length; i += reply_->keysyms_per_keycode) {
            if (syms[i] == keysym) {
                return static_cast<xcb_keycode_t>(first_ + i / reply_->keysyms_per_keycode);
            }
        }
        return 0;
    }

    xcb_keysym_t KeySymOf(xcb_keycode_t keycode) const {
        const int row = keycode - first_;
        if (!reply_ || row < 0 || reply_->keysyms_per_keycode == 0) {
            return 0;
        }
        const int at = row * reply_->keysyms_per_keycode;
        return at < xcb_get_keyboard_mapping_keysyms_length(reply_.get())
                   ? xcb_get_keyboard_mapping_keysyms(reply_.get())[at]
                   : 0;
    }

private:
    xcb_keycode_t first_ = 0;
    XcbReply<xcb_get_keyboard_mapping_reply_t> reply_;
};

// The modifier bit of the key that carries `keysym` (Num Lock, Scroll Lock), or 0: the
// server lets a keyboard put them on any of Mod1 … Mod5.
std::uint16_t ModifierOf(xcb_connection_t* c, const KeyboardMap& map, xcb_keysym_t keysym) {
    const XcbReply<xcb_get_modifier_mapping_reply_t> reply(
        xcb_get_modifier_mapping_reply(c, xcb_get_modifier_mapping(c), nullptr));
    if (!reply) {
        return 0;
    }
    const xcb_keycode_t* keycodes = xcb_get_modifier_mapping_keycodes(reply.get());
    const int perModifier = reply->keycodes_per_modifier;
    for (int modifier = 0; modifier < 8; ++modifier) {
        for (int k = 0; k < perModifier; ++k) {
            const xcb_keycode_t keycode = keycodes[modifier * perModifier + k];
            if (keycode != 0 && map.KeySymOf(keycode) == keysym) {
                return static_cast<std::uint16_t>(1U << modifier);
            }
        }
    }
    return 0;
}

}  // namespace

GlobalKeys::GlobalKeys(WId window, std::vector<TGlobalKey> keys, Handler handler)
    : keys_(std::move(keys)), handler_(std::move(handler)), connection_(X11Connection()) {
    if (!connection_) {
        return;
    }
    const XcbReply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(
        connection_, xcb_get_geometry(connection_, static_cast<xcb_window_t>(window)), nullptr));
    if (!geometry) {
        return;
    }
    root_ = geometry->root;
    GrabAll();
    QCoreApplication::instance()->installNativeEventFilter(this);
}

GlobalKeys::~GlobalKeys() {
    if (!connection_ || root_ == 0) {
        return;
    }
    QCoreApplication::instance()->removeNativeEventFilter(this);
    for (const Grab& grab : grabs_) {
        Ungrab(grab.keycode);
    }
    xcb_flush(connection_);
}

void GlobalKeys::GrabAll() {
    const KeyboardMap map(connection_);
    // Caps Lock, Num Lock and Scroll Lock change the state a key arrives with: a grab is
    // made for each combination, or a lit lamp would turn the keys off.
    std::vector<std::uint16_t> locks{XCB_MOD_MASK_LOCK};
    for (const xcb_keysym_t lock : {kNumLock, kScrollLock}) {
        if (const std::uint16_t mask = ModifierOf(connection_, map, lock); mask != 0) {
            locks.push_back(mask);
        }
    }
    for (unsigned combination = 0; combination < (1U << locks.size()); ++combination) {
        std::uint16_t set = XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_SHIFT;
        for (std::size_t i = 0; i < locks.size(); ++i) {
            if ((combination & (1U << i)) != 0) {
                set |= locks[i];
            }
        }
        modifierSets_.push_back(set);
    }

    for (std::size_t index = 0; index < keys_.size(); ++index) {
        const xcb_keycode_t keycode = map.KeycodeOf(KeySymOf(keys_[index]));
        if (keycode == 0) {
            held_.push_back(keys_[index]);
            continue;
        }
        std::vector<xcb_void_cookie_t> cookies;
        for (const std::uint16_t set : modifierSets_) {
            // Not to the owner's windows: Ctrl+Shift+F1 typed into our own window must run
            // here too, not reach the window as a key it has no shortcut for.
            cookies.push_back(xcb_grab_key_checked(connection_, 0, root_, set, keycode,
                                                   XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
        }
        bool refused = false;
        for (const xcb_void_cookie_t cookie : cookies) {
            // BadAccess: another client grabbed this combination first.
            if (const XcbReply<xcb_generic_error_t> error(xcb_request_check(connection_, cookie));
                error) {
                refused = true;
            }
        }
        if (refused) {
            // The combinations we did get go back, so the key is wholly the other's.
            Ungrab(keycode);
            held_.push_back(keys_[index]);
            continue;
        }
        grabs_.push_back({keycode, index});
    }
    xcb_flush(connection_);
}

void GlobalKeys::Ungrab(std::uint8_t keycode) {
    // Releases only this client's grabs, never another's of the same key.
    for (const std::uint16_t set : modifierSets_) {
        xcb_ungrab_key(connection_, keycode, root_, set);
    }
}

bool GlobalKeys::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* generic = static_cast<const xcb_generic_event_t*>(message);
    const std::uint8_t type = generic->response_type & 0x7F;
    if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE) {
        return false;
    }
    // Press and release share their layout.
    const auto* event = static_cast<const xcb_key_press_event_t*>(message);
    if (event->event != root_) {
        return false;
    }
    const auto grab = std::find_if(grabs_.begin(), grabs_.end(),
                                   [&](const Grab& g) { return g.keycode == event->detail; });
    if (grab == grabs_.end()) {
        return false;
    }
    const auto down = std::find(down_.begin(), down_.end(), event->detail);
    if (type == XCB_KEY_RELEASE) {
        if (down != down_.end()) {
            down_.erase(down);
        }
        return true;
    }
    if (down == down_.end()) {
        down_.push_back(event->detail);
        handler_(grab->index);
    }
    return true;
}
