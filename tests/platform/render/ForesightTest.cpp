/*
 * Names one template to Foresight and checks which pictures it then asks Pictures to prepare,
 * following the templates named inside it.
 */
#include "platform/render/Foresight.h"

#include "platform/render/Pictures.h"
#include "tests/support/EngineTest.h"

namespace vq {

using ForesightTest = EngineTest;

TEST_F(ForesightTest, PrewarmsTheEffectsOfATemplateAndOfThoseThatItNames) {
    AddContent("art/t/spark.svg", R"(<svg viewBox="0 0 9 9" data-raster="2"></svg>)");
    AddContent("art/t/smoke.svg", R"(<svg viewBox="0 0 9 9" data-raster="2"></svg>)");
    AddContent("art/t/unit.svg", R"(<svg viewBox="0 0 9 9" data-raster="2"></svg>)");
    AddContent("art/t/plain.svg", R"(<svg viewBox="0 0 9 9"></svg>)");
    // The two templates name each other, so the search must remember where it has been or it would
    // not end. Only "t/plain" lacks data-raster, and it is not wished for.
    AddContent("t/Skill.xml", R"(<Object><UltraSalvo unit="t/Unit"/><SpriteRenderer sprite="t/spark"/></Object>)");
    AddContent("t/Unit.xml",
               R"(<Object><UltraSalvo unit="t/Skill"/><ParticleSystem sprite="t/plain, t/smoke"/></Object>)");

    Shared<Foresight>().Expect("t/Skill");
    for (int frame = 0; frame < 3; ++frame) Shared<Foresight>().LookAhead();
    EXPECT_THAT(Shared<Pictures>().TakeWishes(),
                testing::ElementsAre(testing::Key("t/smoke"), testing::Key("t/spark")));

    // Taking the wishes empties the list, and looking ahead again must not refill it with the same
    // pictures.
    Shared<Foresight>().LookAhead();
    EXPECT_THAT(Shared<Pictures>().TakeWishes(), testing::IsEmpty());
}

}  // namespace vq
