#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "platform/InstallLayout.h"

namespace {

struct GuideCase {
    const char* exeFolder;
    const char* guide;
};

class UserGuideBesideBin : public testing::TestWithParam<GuideCase> {};

// A program copied out of its installation, never registered: its guide is looked up beside
// its own bin/, not where the build machine kept the sources. These folders hold no German
// guide, so the English one is the answer.
TEST_P(UserGuideBesideBin, IsFoundFromTheExecutablesFolder) {
    EXPECT_EQ(UserGuidePath(GetParam().exeFolder, "de"), GetParam().guide);
}

INSTANTIATE_TEST_SUITE_P(
    CopiedFolders, UserGuideBesideBin,
    testing::Values(GuideCase{"C:/Users/ana/Stopwatch/bin",
                              "C:/Users/ana/Stopwatch/share/doc/palvoro-stopwatch/guide.html"},
                    GuideCase{"D:/Tools/Stopwatch/bin/",
                              "D:/Tools/Stopwatch/share/doc/palvoro-stopwatch/guide.html"},
                    GuideCase{"E:\\Portable\\bin",
                              "E:\\Portable/share/doc/palvoro-stopwatch/guide.html"}));

#ifdef STOPWATCH_BUILD_BIN
// The program built in the build tree opens a guide that is there, in English and in a
// translated language.
TEST(UserGuide, TheBuildTreesProgramFindsItsGuides) {
    const std::string english = UserGuidePath(STOPWATCH_BUILD_BIN, "");
    const std::string translated =
        UserGuidePath(STOPWATCH_BUILD_BIN, STOPWATCH_BUILT_GUIDE_LANGUAGE);
    for (const std::string& guide : {english, translated}) {
        const DWORD attributes = GetFileAttributesA(guide.c_str());
        EXPECT_NE(attributes, INVALID_FILE_ATTRIBUTES) << guide;
        EXPECT_FALSE(attributes & FILE_ATTRIBUTE_DIRECTORY) << guide;
    }
    const std::string folder = english.substr(0, english.rfind('/') + 1);
    EXPECT_EQ(translated, folder + STOPWATCH_BUILT_GUIDE_LANGUAGE + "/guide.html");
}
#endif

}  // namespace
