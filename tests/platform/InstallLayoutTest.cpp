#include "platform/InstallLayout.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// <tmp>/bin is the install folder; bin-link points at it, bin2 only starts like it.
class InstallFolder : public testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("install-layout-" + std::to_string(getpid()));
        fs::create_directories(root_ / "bin");
        fs::create_directories(root_ / "bin2");
        fs::create_directory_symlink(root_ / "bin", root_ / "bin-link");
    }
    void TearDown() override { fs::remove_all(root_); }

    std::string At(const std::string& name) const { return (root_ / name).string(); }

    fs::path root_;
};

TEST_F(InstallFolder, IsRecognisedHoweverSpelt) {
    const std::string install = At("bin");
    EXPECT_TRUE(IsSameFolder(At("bin"), install));
    EXPECT_TRUE(IsSameFolder(At("bin") + "/", install));
    EXPECT_TRUE(IsSameFolder(At("bin-link"), install));
    EXPECT_TRUE(IsSameFolder(At("bin2/../bin"), install + "/"));
}

TEST_F(InstallFolder, OtherFoldersAreNotIt) {
    const std::string install = At("bin");
    EXPECT_FALSE(IsSameFolder(At("bin2"), install));
    EXPECT_FALSE(IsSameFolder(root_.string(), install));
    // A configured folder that was never made matches nothing, not even itself.
    EXPECT_FALSE(IsSameFolder(At("missing"), At("missing")));
}

TEST(UserGuide, TheBuildTreeUsesTheSourceCopyWhichExists) {
    const std::string guide = UserGuidePath(fs::current_path().string());
    EXPECT_TRUE(fs::is_regular_file(guide)) << guide;
}

}  // namespace
