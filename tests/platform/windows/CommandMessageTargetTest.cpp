// The command message through a real window procedure, sent and posted as another
// program would.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/windows/CommandMessageTarget.h"
#include "tests/platform/windows/TestWindow.h"

namespace {

// What the window procedure answers to messages the target leaves alone, so that the
// target's 0 can be told from a default.
constexpr LRESULT kUntaken = 77;

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto* target =
        reinterpret_cast<const CommandMessageTarget*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    LRESULT result = kUntaken;
    if (target != nullptr && target->Handle(window, message, wParam, &result)) {
        return result;
    }
    return message >= WM_USER ? kUntaken : DefWindowProcW(window, message, wParam, lParam);
}

class CommandMessageTargetTest : public ::testing::Test {
protected:
    void SetUp() override {
        window_ = CreateTestWindow(Procedure, L"CommandMessageTargetTest");
        other_ = CreateTestWindow(Procedure, L"CommandMessageTargetTest");
        ASSERT_NE(window_, nullptr);
        ASSERT_NE(other_, nullptr);
        target_ = std::make_unique<CommandMessageTarget>(
            window_, [this](std::int32_t code) { codes_.push_back(code); });
        // Both windows hand their messages to the one target, which must take only its own.
        for (const HWND window : {window_, other_}) {
            SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(target_.get()));
        }
    }

    void TearDown() override {
        DestroyWindow(window_);
        DestroyWindow(other_);
    }

    HWND window_ = nullptr;
    HWND other_ = nullptr;
    std::unique_ptr<CommandMessageTarget> target_;
    std::vector<std::int32_t> codes_;
};

TEST_F(CommandMessageTargetTest, ASentCodeRunsOnceAsSigned32BitAndAnswersZero) {
    const struct {
        WPARAM wParam;
        LPARAM lParam;
        std::int32_t code;
    } rows[] = {
        {0, 0, 0},
        {3, 0, 3},
        {101, 123456, 101},
        {112, -1, 112},
        {static_cast<WPARAM>(-1), 0, -1},    // sign-extended
        {0xFFFF'FFFF, 0, -1},                // as a 32-bit sender passes it
        {0x8000'0000, 0, INT32_MIN},         // the lowest code
        {0x0000'0001'0000'0065ULL, 0, 101},  // bits above 32 are not the code's
    };
    for (const auto& row : rows) {
        codes_.clear();
        EXPECT_EQ(SendMessageW(window_, WM_USER + 1, row.wParam, row.lParam), 0);
        EXPECT_EQ(codes_, std::vector<std::int32_t>{row.code}) << row.wParam;
    }
}

TEST_F(CommandMessageTargetTest, OtherMessagesAndOtherWindowsAreLeftAlone) {
    EXPECT_EQ(SendMessageW(window_, WM_USER, 101, 0), kUntaken);
    EXPECT_EQ(SendMessageW(window_, WM_USER + 2, 101, 0), kUntaken);
    EXPECT_EQ(SendMessageW(other_, WM_USER + 1, 101, 0), kUntaken);
    EXPECT_TRUE(codes_.empty());
}

TEST_F(CommandMessageTargetTest, PostedCodesRunInOrderWhenTheQueueIsRead) {
    const std::vector<std::int32_t> posted{101, 1, 0, 112, -5, 101};
    for (const std::int32_t code : posted) {
        ASSERT_TRUE(PostMessageW(window_, WM_USER + 1, static_cast<WPARAM>(code), 0));
    }
    EXPECT_TRUE(codes_.empty());
    PumpMessages();
    EXPECT_EQ(codes_, posted);
}

TEST_F(CommandMessageTargetTest, TheWindowIsMarkedWhileTheTargetLives) {
    const auto mark = [](HWND window) {
        return reinterpret_cast<std::uintptr_t>(GetPropW(window, L"StopwatchCommandMessage"));
    };
    EXPECT_EQ(mark(window_), 1025u);
    EXPECT_EQ(mark(other_), 0u);
    for (const HWND window : {window_, other_}) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    }
    target_.reset();
    EXPECT_EQ(mark(window_), 0u);
}

}  // namespace
