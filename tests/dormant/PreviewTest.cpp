/*
 * Runs the preview scene with a hero of level 9: the attack button leaves the hero idle, three
 * skill buttons each play their move until both fighters are idle again, and neither fighter's
 * losses nor the fight time leave zero.
 */
#include "match/dormant/InGamePreview.h"
#include "tests/fighters/FightTest.h"

namespace vq {
namespace {

using PreviewTest = FightTest;

TEST_F(PreviewTest, ThePreviewHeroCastsItsThreeSkillsAndNobodyIsHurt) {
    SetHeroLevel(0, 9);
    InGamePreview::npcId() = 3;
    Do("scene scenes/Preview");
    ASSERT_TRUE(game.StepUntil([] { return Battle().isFighting; }));
    Do("press ATK");
    EXPECT_EQ(Player().stateID(), IdleStateID);

    const std::pair<const char*, StateID> casts[] = {
        {"press KI", NormalMoveStateID}, {"press BEAM", UltimateMoveStateID}, {"press ULTRA", UlTraMoveStateID}};
    for (const auto& [press, state] : casts) {
        // Place and KI are set anew for each cast, so that none depends on what the one before it
        // moved or spent.
        Place(120);
        Player().SetKI(Player().MaxKI());
        Do(press);
        EXPECT_EQ(Player().stateID(), state) << press;
        EXPECT_EQ(Time().scale, 1) << "a preview has no slow close-up";
        EXPECT_TRUE(game.StepUntil([] { return Enemy().stateID() != IdleStateID; })) << press;
        EXPECT_TRUE(Reaches(Player(), IdleStateID, 10) && Reaches(Enemy(), IdleStateID, 10)) << press;
    }
    Strike(Player());
    EXPECT_EQ(Player().stateID(), IdleStateID);
    EXPECT_EQ(Lost(Player()) + Lost(Enemy()), 0);
    EXPECT_EQ(Battle().fightTime, 0);
}

}  // namespace
}  // namespace vq
