/*
 * Checks that heroes and enemies show a name in the current language, switching the shared
 * Localization between reads on the same records, so a name is looked up at each call.
 */
#include "platform/text/Localization.h"
#include "tests/data/DataTest.h"

namespace vq {

using Names = DataTest;

TEST_F(Names, FightersAreNamedInThePlayersLanguageWhereTheTextsHaveThem) {
    const HeroDataRecord& pellu = ConfigDataManager::Hero(5);
    const ConfigFighterRecord& moonEater = ConfigDataManager::Enemy(7);
    const ConfigFighterRecord stranger{.name_show = "Stranger", .skin_name = "stranger"};
    EXPECT_EQ(pellu.ShownName(), "Old Pellu");
    EXPECT_EQ(moonEater.ShownName(), "Moon Eater");

    Shared<Localization>().SetLanguage("Japan");
    EXPECT_EQ(pellu.ShownName(), "ペル爺");
    EXPECT_EQ(moonEater.ShownName(), "月喰らい");
    // No text exists for this made-up fighter, so its own `name_show` is shown.
    EXPECT_EQ(stranger.ShownName(), "Stranger");
    Shared<Localization>().SetLanguage("VietNam");
    EXPECT_EQ(moonEater.ShownName(), "Kẻ Nuốt Trăng");
    Shared<Localization>().SetLanguage("English");
}

}  // namespace vq
