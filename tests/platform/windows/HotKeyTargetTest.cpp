// Hot keys through a real window procedure: registered for a window, WM_HOTKEY posted to
// it as the system posts it, and given back when the target goes.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/windows/HotKeyTarget.h"
#include "tests/platform/windows/TestWindow.h"

namespace {

using Kind = TGlobalKey::Kind;

// What the window procedure answers to messages the target leaves alone.
constexpr LRESULT kUntaken = 77;

// The user data is null until MakeTarget sets it and again once a test clears it, so messages that
// come while the windows are made or destroyed go past the target.
LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto* target =
        reinterpret_cast<const HotKeyTarget*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (target != nullptr && target->Handle(window, message, wParam)) {
        return 0;
    }
    return message == WM_HOTKEY ? kUntaken : DefWindowProcW(window, message, wParam, lParam);
}

// Same order as kVirtualKeys. A key's position is the index the target reports, and its hot-key id
// is that index plus 1: F12 is index 1, id 2.
const std::vector<TGlobalKey> kKeys{
    {Kind::Function, 1}, {Kind::Function, 12}, {Kind::Digit, 0}, {Kind::Digit, 8}};
// The system tells hot keys apart by their modifiers too, so Free must ask with the same ones as
// the target or it would find every key free.
constexpr UINT kCtrlShift = MOD_CONTROL | MOD_SHIFT;
// The virtual-key codes of the digit keys equal their characters.
const UINT kVirtualKeys[] = {VK_F1, VK_F12, '0', '8'};

class HotKeyTargetTest : public ::testing::Test {
protected:
    void SetUp() override {
        window_ = CreateTestWindow(Procedure, L"HotKeyTargetTest");
        other_ = CreateTestWindow(Procedure, L"HotKeyTargetTest");
        ASSERT_NE(window_, nullptr);
        ASSERT_NE(other_, nullptr);
    }

    // The windows forget the target before it is freed, so no late message reaches a dead object,
    // and it goes while its window still exists. Unregistering id 1 gives back the F12 that one
    // test takes for the other window; elsewhere it finds nothing to undo.
    void TearDown() override {
        for (const HWND window : {window_, other_}) {
            SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        }
        target_.reset();
        UnregisterHotKey(other_, 1);
        DestroyWindow(window_);
        DestroyWindow(other_);
    }

    // Called by the tests rather than by SetUp, because one of them must take a key before the
    // target asks for it. Both windows get the target, which must answer for its own alone.
    void MakeTarget() {
        target_ = std::make_unique<HotKeyTarget>(
            window_, kKeys, [this](std::size_t index) { pressed_.push_back(index); });
        for (const HWND window : {window_, other_}) {
            SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(target_.get()));
        }
    }

    // Whether another window can take the key now: not while someone holds it.
    bool Free(UINT virtualKey) const {
        // Tries the key and gives it back at once. The attempt also fails when the other window
        // itself already holds the combination.
        if (!RegisterHotKey(other_, 1, kCtrlShift, virtualKey)) {
            return false;
        }
        UnregisterHotKey(other_, 1);
        return true;
    }

    HWND window_ = nullptr;
    HWND other_ = nullptr;
    std::unique_ptr<HotKeyTarget> target_;
    std::vector<std::size_t> pressed_;
};

TEST_F(HotKeyTargetTest, APostedHotKeyRunsItsKeyWhenTheQueueIsRead) {
    MakeTarget();
    EXPECT_TRUE(target_->Held().empty());
    // Out of key order and with 0 twice, so that sorting or merging the presses would show.
    const std::vector<std::size_t> order{3, 0, 2, 1, 0};
    for (const std::size_t index : order) {
        // WM_HOTKEY carries the id in wParam, and the modifiers and virtual key in the low and
        // high words of lParam. Index 3 is sent as id 4 with '8'.
        const LPARAM keys = MAKELPARAM(kCtrlShift, kVirtualKeys[index]);
        ASSERT_TRUE(PostMessageW(window_, WM_HOTKEY, index + 1, keys));
    }
    EXPECT_TRUE(pressed_.empty());
    PumpMessages();
    EXPECT_EQ(pressed_, order);
}

TEST_F(HotKeyTargetTest, OtherIdsAndOtherWindowsAreLeftAlone) {
    MakeTarget();
    // The four keys have ids 1 to 4, so 0 and 5 lie just outside. The last row has a valid id but
    // the wrong window.
    const struct {
        HWND window;
        WPARAM id;
    } rows[] = {
        {window_, 0},
        {window_, kKeys.size() + 1},
        {window_, static_cast<WPARAM>(-2)},  // IDHOT_SNAPDESKTOP
        {other_, 1},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(SendMessageW(row.window, WM_HOTKEY, row.id, 0), kUntaken) << row.id;
    }
    EXPECT_TRUE(pressed_.empty());
}

TEST_F(HotKeyTargetTest, TheKeysAreHeldWhileTheTargetLivesAndFreeAfter) {
    MakeTarget();
    for (const UINT virtualKey : kVirtualKeys) {
        EXPECT_FALSE(Free(virtualKey)) << virtualKey;
    }
    for (const HWND window : {window_, other_}) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    }
    target_.reset();
    for (const UINT virtualKey : kVirtualKeys) {
        EXPECT_TRUE(Free(virtualKey)) << virtualKey;
    }
}

TEST_F(HotKeyTargetTest, AKeyAnotherWindowHoldsIsReportedAndTheOthersWork) {
    // Taken before the target is made, so that its own attempt at F12 fails.
    ASSERT_TRUE(RegisterHotKey(other_, 1, kCtrlShift, VK_F12));
    MakeTarget();
    EXPECT_EQ(target_->Held(), (std::vector<TGlobalKey>{{Kind::Function, 12}}));
    // The held key's id is not ours: its message is left alone.
    EXPECT_EQ(SendMessageW(window_, WM_HOTKEY, 2, 0), kUntaken);
    // A failed key does not shift the later ones: id 3 is still index 2, the digit 0.
    EXPECT_EQ(SendMessageW(window_, WM_HOTKEY, 3, 0), 0);
    EXPECT_EQ(pressed_, std::vector<std::size_t>{2});
    // Giving ours back leaves the other window's key with it.
    for (const HWND window : {window_, other_}) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    }
    target_.reset();
    // Still taken, now by the other window alone.
    EXPECT_FALSE(Free(VK_F12));
}

}  // namespace
