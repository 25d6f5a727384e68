#include "tools/ClientText.h"

#include <gtest/gtest.h>

#include <string>

#include "tools/ClientCatalogue.h"
#include "tools/SendArguments.h"

namespace {

class ClientText : public testing::Test {
protected:
    void TearDown() override { UseClientLanguage(""); }
};

// The generated table is searched by halves: every text of every catalogue must be found,
// which a table ordered otherwise than the lookup compares would break.
TEST_F(ClientText, EveryCatalogueFindsEachOfItsTexts) {
    ASSERT_FALSE(kClientCatalogues.empty());
    for (const ClientCatalogue& catalogue : kClientCatalogues) {
        UseClientLanguage(catalogue.language);
        for (const ClientTranslation& entry : catalogue.translations) {
            const std::string source(entry.source);
            EXPECT_EQ(Tr(source.c_str()), entry.translation)
                << catalogue.language << ": " << source;
        }
    }
}

TEST_F(ClientText, ErrorsOfTheArgumentsFollowTheLanguage) {
    const std::vector<std::string> args = {"launch"};
    UseClientLanguage("de");
    EXPECT_EQ(ParseSendArguments(args).error, "unbekannter Befehl „launch“");
    UseClientLanguage("");
    EXPECT_EQ(ParseSendArguments(args).error, "unknown command 'launch'");
    UseClientLanguage("xx");
    EXPECT_EQ(ParseSendArguments(args).error, "unknown command 'launch'");
}

TEST(FormatText, PutsArgumentsWhereTheTranslationHasThem) {
    EXPECT_EQ(Format("„%2“ nach „%1“", {"a", "b"}), "„b“ nach „a“");
    // An argument is not read again: a %2 the user typed stays as typed.
    EXPECT_EQ(Format("'%1' and %2", {"%2", "x"}), "'%2' and x");
    // A % without an argument's number is text.
    EXPECT_EQ(Format("100% %3 %", {"a"}), "100% %3 %");
    EXPECT_EQ(Format("%1%1", {"ab"}), "abab");
}

}  // namespace
