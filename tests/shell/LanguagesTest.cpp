/*
 * Checks how the language is chosen at the start and how a binding writes a translated text in its
 * letter case. Restore takes a stored choice first and otherwise goes by the system's language;
 * Choose stores one.
 */
#include "platform/storage/Preferences.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "shell/language/Languages.h"
#include "shell/language/LocalizeMono.h"
#include "tests/support/EngineTest.h"

namespace vq {
namespace {

using LanguagesTest = EngineTest;

TEST_F(LanguagesTest, TheSystemDecidesUntilALanguageIsStored) {
    const std::pair<int, std::string> cases[]{
        {34, "TBN"}, {28, "BDN"}, {22, "Japan"}, {39, "English"}, {14, "English"}};
    for (const auto& [system, column] : cases) {
        ThisDevice().systemLanguage = static_cast<SystemLanguage>(system);
        languages::Restore();
        EXPECT_EQ(Shared<Localization>().Language(), column);
    }
    // Restoring must not store what it found, or a later change of the system's language would
    // have no effect.
    EXPECT_FALSE(Prefs().HasKey("language"));

    ThisDevice().systemLanguage = SystemLanguage::Spanish;
    // English is stored against a Spanish system, so the result shows that the stored choice wins.
    languages::Choose(0);
    languages::Restore();
    EXPECT_EQ(Shared<Localization>().Language(), "English");
}

TEST_F(LanguagesTest, ABindingWritesItsTextInItsCase) {
    // The odd capitals tell the styles apart: Abc raises only the first letter and leaves "wORDS"
    // as it is, while AbcAbc also lowers the rest of each word.
    AddContent("Extra.csv", "Key,English,VietNam,Japan,BDN,TBN\nTest.Words,two wORDS,a,b,c,d\n");
    Shared<Localization>().Read("Extra.csv");
    using enum LocalizeMono::TypeText;
    const std::pair<LocalizeMono::TypeText, std::string> cases[]{
        {abc, "two words"}, {ABC, "TWO WORDS"}, {Abc, "Two wORDS"}, {AbcAbc, "Two Words"}};
    for (const auto& [style, shown] : cases) {
        const LocalizeMono binding{
            .textsLocalize = Object::Create("Label").Add<Text>(), .key = "Test.Words", .typeText = style};
        binding.OnShow();
        EXPECT_EQ(binding.textsLocalize->GetText(), shown);
    }
}

}  // namespace

}  // namespace vq
