/*
 * Feeds made-up settings to the language choice and checks which shipped translation comes out. A
 * parameterized case takes two steps: PosixLanguagePreferences turns the variables into an ordered
 * list, and ChooseShippedLanguage picks from that list. The variables come from a map in the case,
 * through a lookup function, instead of from the process environment. The last test calls the
 * second step directly with hyphenated tags.
 */
#include "platform/LanguageChoice.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// English is not in the list, so a preference for it, as in en_GB:de, ends the choice with an
// empty string and de is not reached.
const std::vector<std::string> kShipped = {"de", "fr", "es", "it", "pt_BR", "pl", "ja", "zh_CN"};

struct EnvironmentCase {
    const char* name;
    std::map<std::string, std::string> environment;
    const char* chosen;  // "" for English
};

class EnvironmentLanguage : public testing::TestWithParam<EnvironmentCase> {};

TEST_P(EnvironmentLanguage, ChoosesAsTheWindowsDo) {
    const auto& environment = GetParam().environment;
    const auto preferences = PosixLanguagePreferences([&environment](const char* name) {
        const auto found = environment.find(name);
        // Like getenv, this gives null for an absent name but a pointer to empty text for a
        // variable set to nothing. The pointer leads into the case's own map, which outlives the
        // call.
        return found != environment.end() ? found->second.c_str() : nullptr;
    });
    EXPECT_EQ(ChooseShippedLanguage(preferences, kShipped), GetParam().chosen);
}

// The precedence Qt gives the windows: a set LANGUAGE is the whole list, even under a C
// locale; without it the first of LC_ALL, LC_MESSAGES and LANG that is set.
INSTANTIATE_TEST_SUITE_P(
    Posix, EnvironmentLanguage,
    testing::Values(
        EnvironmentCase{"nothing", {}, ""},
        EnvironmentCase{"lang", {{"LANG", "de_DE.UTF-8"}}, "de"},
        EnvironmentCase{
            "messagesOverLang", {{"LC_MESSAGES", "fr_FR.UTF-8"}, {"LANG", "de_DE"}}, "fr"},
        EnvironmentCase{
            "allOverMessages", {{"LC_ALL", "es_ES@euro"}, {"LC_MESSAGES", "fr_FR"}}, "es"},
        EnvironmentCase{"emptyIsUnset", {{"LC_ALL", ""}, {"LANG", "it_IT.UTF-8"}}, "it"},
        EnvironmentCase{"languageOverAll", {{"LANGUAGE", "pl"}, {"LC_ALL", "de_DE.UTF-8"}}, "pl"},
        EnvironmentCase{"languageUnderC", {{"LANGUAGE", "ja"}, {"LANG", "C"}}, "ja"},
        EnvironmentCase{"languageListFirstShipped", {{"LANGUAGE", "sv:nl_NL:fr"}}, "fr"},
        EnvironmentCase{"languageListNoneShipped", {{"LANGUAGE", "sv:nl"}, {"LANG", "de_DE"}}, ""},
        EnvironmentCase{"emptyEntriesSkipped", {{"LANGUAGE", "::C:de"}}, "de"},
        EnvironmentCase{"englishFirst", {{"LANGUAGE", "en_GB:de"}}, ""},
        EnvironmentCase{"posixLocale", {{"LANG", "POSIX"}}, ""},
        EnvironmentCase{"cUtf8", {{"LC_ALL", "C.UTF-8"}, {"LANG", "de_DE"}}, ""},
        EnvironmentCase{"portugal", {{"LANG", "pt_PT.UTF-8"}}, "pt_BR"},
        EnvironmentCase{"brazil", {{"LANGUAGE", "pt_BR"}}, "pt_BR"},
        EnvironmentCase{"china", {{"LANG", "zh_CN.UTF-8"}}, "zh_CN"},
        EnvironmentCase{"singapore", {{"LANG", "zh_SG.UTF-8"}}, "zh_CN"},
        EnvironmentCase{"taiwanThenJapanese", {{"LANGUAGE", "zh_TW:ja"}}, "ja"},
        EnvironmentCase{"hongKong", {{"LANG", "zh_HK.UTF-8"}}, ""}),
    [](const testing::TestParamInfo<EnvironmentCase>& info) { return info.param.name; });

// Tags as Windows and Qt write them, with scripts; and codes the build does not ship.
TEST(ChooseShippedLanguage, ReadsScriptsAndSkipsWhatIsNotShipped) {
    using List = std::vector<std::string>;
    // The script outranks the region: Hans with HK gets zh_CN, though plain zh_HK above gets
    // nothing.
    EXPECT_EQ(ChooseShippedLanguage(List{"zh-Hans-HK"}, kShipped), "zh_CN");
    // Hant is passed over in spite of CN; then de-AT matches de by its language alone.
    EXPECT_EQ(ChooseShippedLanguage(List{"zh-Hant-CN", "de-AT"}, kShipped), "de");
    EXPECT_EQ(ChooseShippedLanguage(List{"DE-de"}, kShipped), "de");
    EXPECT_EQ(ChooseShippedLanguage(List{"iw-IL", "fr-CA"}, kShipped), "fr");
    const std::vector<std::string> withHebrew = {"de", "he"};
    // iw is the former code for Hebrew and he the present one, so the two must match.
    EXPECT_EQ(ChooseShippedLanguage(List{"iw-IL"}, withHebrew), "he");
    EXPECT_EQ(ChooseShippedLanguage(List{"pt-PT"}, std::vector<std::string>{"de"}), "");
}

}  // namespace
