// The hero card's video bonus is owed in the step that the video pays, so a kill at any moment after the tap leaves
// the card's fragments alone or doubled, and never loses the bonus that the video has paid for.

#include <gmock/gmock.h>

#include "tests/support/KilledAfterTap.h"

namespace vq {
namespace {

const PaidAction kHeroCard[] = {
    {"HeroCardDoubled",
     {ScenarioPart("quiet-menu"), "open dialog PopupShowCardHero", "until /prefs/hero_0 == 3"},
     {"tap PopupShowCardHero.btnVideoX2"},
     8},
};

INSTANTIATE_TEST_SUITE_P(HeroCard, KilledAfterTapTest, testing::ValuesIn(kHeroCard), NameOfAction());

}  // namespace
}  // namespace vq
