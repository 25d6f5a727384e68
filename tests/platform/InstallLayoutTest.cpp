#include "platform/InstallLayout.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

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

// A guide folder with the English guide, a German one, and a French folder that holds no
// guide yet (pictures only): Help opens the guide of the windows' language where there is one.
class GuideFolder : public testing::TestWithParam<std::pair<const char*, const char*>> {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("guide-folder-" + std::to_string(getpid()));
        fs::create_directories(root_ / "de");
        fs::create_directories(root_ / "fr" / "images");
        for (const fs::path& guide : {root_ / "guide.html", root_ / "de" / "guide.html"}) {
            std::ofstream(guide) << "<html></html>";
        }
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path root_;
};

TEST_P(GuideFolder, OpensTheLanguagesGuideOrElseTheEnglishOne) {
    const auto [language, guide] = GetParam();
    EXPECT_EQ(GuideIn(root_.string(), language), (root_ / guide).string());
}

INSTANTIATE_TEST_SUITE_P(Languages, GuideFolder,
                         testing::Values(std::pair{"de", "de/guide.html"},
                                         std::pair{"", "guide.html"},
                                         std::pair{"fr", "guide.html"},   // its folder has no guide
                                         std::pair{"ja", "guide.html"}),  // no folder at all
                         [](const auto& row) {
                             return *row.param.first ? std::string(row.param.first)
                                                     : std::string("English");
                         });

#ifdef STOPWATCH_BUILT_GUIDE_LANGUAGE
// The program run from the build tree finds the guides that the build made there.
TEST(UserGuide, TheBuildTreesProgramFindsItsGuides) {
    const fs::path english = UserGuidePath(fs::current_path().string(), "");
    const fs::path translated =
        UserGuidePath(fs::current_path().string(), STOPWATCH_BUILT_GUIDE_LANGUAGE);
    EXPECT_TRUE(fs::is_regular_file(english)) << english;
    EXPECT_TRUE(fs::is_regular_file(translated)) << translated;
    EXPECT_EQ(translated, english.parent_path() / STOPWATCH_BUILT_GUIDE_LANGUAGE / "guide.html");
}
#endif

}  // namespace
