#include "platform/storage/Preferences.h"
#include "platform/text/Localization.h"
#include "shell/language/Languages.h"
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
    EXPECT_FALSE(Prefs().HasKey("language"));

    ThisDevice().systemLanguage = SystemLanguage::Spanish;
    languages::Choose(0);
    languages::Restore();
    EXPECT_EQ(Shared<Localization>().Language(), "English");
}

}  // namespace

}  // namespace vq
