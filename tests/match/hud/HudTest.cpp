/*
 * Plays a whole simulated game through text commands and checks the fight's HUD: health bars, hit
 * counter, refusal notices, recorded controls, squad buttons and panel fading. Most tests go
 * through the fixture's Begin, which starts a battle, waits until it runs and switches on the
 * enemy's training mode. Results are read either from the live singletons or from the state that
 * the game reports, such as its list of texts. The waits are part of what is tested, since the
 * trail, the hit window and the notices all depend on time passed.
 */
#include <gmock/gmock.h>

#include "data/match/GameManager.h"
#include "fighters/NpcControl.h"
#include "fighters/PlayerControl.h"
#include "fighters/body/FighterMoveController2D.h"
#include "match/battle/InGameManager.h"
#include "match/hud/Hub.h"
#include "match/hud/HubFade.h"
#include "match/hud/InGameGUI.h"
#include "match/hud/InputManager.h"
#include "platform/render/Canvas.h"
#include "platform/ui/Image.h"
#include "tools/playtest/PlayJson.h"
#include "tools/playtest/Playtest.h"

namespace vq {
namespace {

/// A running fight against an enemy that stands still.
class HudTest : public testing::Test {
protected:
    void Begin(const char* battle = "battle 1 3") {
        Run({"pref trove.first 1", battle, "until /fight/running == true"});
        Enemy().trainingMode = true;
    }
    void Run(std::initializer_list<const char*> lines) {
        for (const char* line : lines) game.Run(line);
    }
    static PlayerControl& Hero() { return InGameManager::I().Player(); }
    static NpcControl& Enemy() { return InGameManager::I().NPC(); }
    static InputManager& Record() { return *Hero().inputCtr; }
    static Hub& Panel() { return *InGameGUI::I().p2Hub; }
    static float Fill(const char* bar) {
        return Panel().object().FindChild("layer0")->FindChild(bar)->Get<Image>().fill;
    }
    // Counts whole texts that are equal, so "01" is not found inside a longer one, and 0 means
    // that it is not shown.
    long Shown(const char* text) {
        const PlayJson texts = game.State("/texts");
        return std::count(texts.begin(), texts.end(), text);
    }

    Playtest game;
};

TEST_F(HudTest, TheTrailHoldsThroughARunOfHitsAndThenDrains) {
    Begin();
    Panel().SetHp(0.8f, 0);
    game.Wait(0.2f);
    Panel().SetHp(0.5f, 0);
    game.Wait(0.25f);
    // At 0.45 s after the first hit and 0.25 s after the second, the trail has not moved.
    EXPECT_EQ(Fill("trail"), 1);
    game.Wait(0.55f);
    // 0.8 s after the second hit the trail has left 1 but is still above the 0.5 that the health
    // bar has.
    EXPECT_NEAR(Fill("trail"), 0.8f, 0.02f);
    game.Wait(2);
    // The comparison is exact: the trail must come to rest on the health value, not just close to
    // it.
    EXPECT_EQ(Fill("trail"), 0.5f);
    EXPECT_EQ(Fill("hp"), 0.5f);
}

TEST_F(HudTest, HitsCountWithinTheWindowWhichAStrongSkillWidens) {
    struct Case {
        float gap;
        bool strongSkill;
        int count;
    };
    Begin();
    Panel().ShowHit();
    // The cases run on from each other, each gap counted from the hit before. The count goes 1,
    // then 2 after 0.48 s, back to 1 after 0.52 s, 2 after 1.4 s with the strong skill, and 1
    // after 1.6 s. So the window ends near half a second, or near a second and a half when
    // widened.
    for (const Case& hit : {Case{0.48f, false, 2}, {0.52f, false, 1}, {1.4f, true, 2}, {1.6f, true, 1}}) {
        game.Wait(hit.gap);
        // For the 1.4 s case the flag goes up only after the gap, so the wider window has to be
        // judged when the new hit arrives.
        Hero().isStrongSkill = hit.strongSkill;
        Panel().ShowHit();
        EXPECT_EQ(Panel().HitCount(), hit.count) << hit.gap;
    }
    EXPECT_EQ(Shown("01"), 1);
    // The count stood at 1, so these hits would take it to 121; the label stops at 99.
    for (int i = 0; i < 120; ++i) Panel().ShowHit();
    EXPECT_EQ(Shown("99"), 1);
}

TEST_F(HudTest, ARefusedButtonSaysWhyButNotInAJumpOrACoolDown) {
    constexpr const char* kNoEnergy = "Not enough Energy";
    Begin();
    Run({"press BEAM", "until /fight/player/state == 1"});
    Hero().SetKI(0);
    // The first beam has only just begun, so this press is refused without a notice although the
    // energy is gone.
    Run({"press BEAM"});
    EXPECT_EQ(Shown(kNoEnergy), 0);
    // Six seconds let the first beam pass. The short push up then starts a jump, and the press
    // comes in the air.
    Run({"wait 6", "stick 0 1", "wait 0.1", "stick 0 0", "press BEAM"});
    EXPECT_EQ(Shown(kNoEnergy), 0);
    // Back on the ground, the four presses each get an answer: three notices about energy, shown
    // side by side, and one about the hero's level.
    Run({"wait 1.5", "press BEAM", "press KI", "press TELEPORT", "press ULTRA"});
    EXPECT_EQ(Shown(kNoEnergy), 3);
    EXPECT_EQ(Shown("Unlocks at hero level 3"), 1);
    EXPECT_EQ(Hero().stateID(), StateID::IdleStateID);
    Run({"wait 2.1"});
    EXPECT_EQ(Shown(kNoEnergy), 0);
}

TEST_F(HudTest, WhileTheFightIsOffPressesLapseAndHeldControlsStay) {
    Begin();
    Run({"stick 0.5 0", "hold BLOCK", "press ATK"});
    EXPECT_TRUE(Record().attack);
    InGameManager::I().isFighting = false;
    Run({"release BLOCK", "stick 0 0"});
    EXPECT_FALSE(Record().attack);
    EXPECT_TRUE(Record().blockHold);
    // The stick was pushed only to 0.5, yet the record holds 1, and letting go after the fight was
    // switched off does not clear it.
    EXPECT_EQ(Record().moveX, 1);
}

TEST_F(HudTest, ASquadPickedAfterTheBattleSurvivesTheUnload) {
    // These must be set before Begin, because the battle starts with the squad they name.
    Run({"pref player.current2 1", "pref player.current3 2"});
    Begin("battle 3v3 1");
    Run({"key 2", "expect /prefs/player.current == 2", "wait 5.1", "debug WinGame"});
    Run({"until /fight/ended == true", "key 1"});
    // Key 2 had brought hero 2 to the front. After the end the squad reads as it began, and
    // pressing key 1 does not put hero 1 in the lead.
    EXPECT_EQ(GameManager::I().player(), 0);
    EXPECT_EQ(GameManager::I().player3(), 2);
    // The new pick is made between the end and the unload. If leaving the scene wrote the old
    // squad back, hero 5 would be lost.
    GameManager::I().SetPlayer2(5);
    InGameManager::I().ChangeScene();
    Run({"until /scene == 2", "expect /prefs/player.current2 == 5"});
}

TEST_F(HudTest, SurvivalBringsTheNextEnemyInPlaceOfAResult) {
    Begin();
    GameManager::I().gameMode = GameMode::SURVIVAL;
    // This reference turns empty once the beaten enemy is destroyed, which is how the test knows
    // that the replacement has taken place.
    const Ref<NpcControl> beaten = Enemy();
    Enemy().SetHP(0);
    ASSERT_TRUE(game.StepUntil([&] { return !beaten; }));
    EXPECT_FALSE(InGameManager::I().isEndBattle);
    // The hero must be pointed at the newcomer, or it would go on aiming at a fighter that is
    // gone.
    EXPECT_EQ(Hero()._oppenent, &Enemy());
    EXPECT_NE(Enemy().stateID(), StateID::NullStateID);
    EXPECT_EQ(Fill("hp"), float(Enemy().HP()) / float(Enemy().MaxHP()));
}

TEST(HubFadeTest, APanelFadesWhileAJumpersHeadIsBehindItAndNotWhileTheHeadOnlyGrazesIt) {
    // On a narrow screen the top of a jump takes the head behind the panel; on the widest it passes below.
    const struct {
        Vec2 size;
        bool covered;
    } cases[] = {{{960, 720}, true}, {{1280, 720}, true}, {{1680, 720}, false}};
    for (const auto& [size, covered] : cases) {
        SCOPED_TRACE(size.x);
        Playtest game({.screenSize = size});
        game.Run("pref trove.first 1");
        game.Run("battle 1 3");
        game.Run("until /fight/running == true");
        InGameManager::I().NPC().trainingMode = true;
        const PlayerControl& hero = InGameManager::I().Player();
        const auto alpha = [](const Ref<Hub>& hub) { return hub->object().Get<CanvasGroup>().alpha; };
        const InGameGUI& hud = InGameGUI::I();
        const HubFade& fade = hud.p1Hub->object().Get<HubFade>();
        ASSERT_FALSE(fade.Covers(hero));
        EXPECT_EQ(alpha(hud.p1Hub), 1);

        game.Run("key W down");
        game.Wait(0.05f);
        game.Run("key W up");
        // StepUntil tells whether the condition came true in time. On the widest screen it must
        // run through the full 0.6 s, the top of the jump included, and return false.
        ASSERT_EQ(game.StepUntil([&] { return fade.Covers(hero); }, 0.6f), covered);
        if (covered) {
            EXPECT_TRUE(game.StepUntil([&] { return alpha(hud.p1Hub) < 0.5f; }, 0.3f));
        }
        // Only the panel that hides the head fades; the other stays opaque.
        EXPECT_EQ(alpha(hud.p2Hub), 1);

        ASSERT_TRUE(game.StepUntil([&] { return hero.moveHandler->isGrounded(); }, 2));
        // Leaves time after landing for the panel to return to full alpha.
        game.Wait(0.15f);
        EXPECT_FALSE(fade.Covers(hero));
        EXPECT_EQ(alpha(hud.p1Hub), 1);
    }
}

TEST_F(HudTest, TheTeamButtonsStayShownAndUsableThroughACombo) {
    Begin("battle 3v3 1");
    // The blows must land, and an ultimate of the enemy's would hide the HUD: it takes hits and does nothing else.
    Run({"enemy still"});
    // Begin switched this on; here the `enemy still` command keeps the enemy passive instead.
    Enemy().trainingMode = false;
    Hero().object().SetPosition({-20, Hero().Position().y});
    Enemy().object().SetPosition({20, Enemy().Position().y});
    // A button counts as usable when its world matrix has not collapsed to zero size and the game
    // also lists its action among the buttons that can be pressed.
    const auto usable = [this](const char* button, const char* target) {
        const Object& shown = *InGameGUI::I().p1Hub->object().FindChild("team")->FindChild(button);
        const PlayJson buttons = game.State("/buttons");
        return shown.WorldMatrix().x != Vec2{} && std::ranges::find(buttons, PlayJson(target)) != buttons.end();
    };
    // Four blows in a second, and the counter's banner long gone after them.
    for (int step = 0; step < 150; ++step) {
        // Presses fall on steps 0, 14, 28, 42 and 56; the remaining steps watch the buttons while
        // the combo and its banner run out.
        if (step % 14 == 0 && step < 60) game.Run("press ATK");
        game.Step();
        ASSERT_TRUE(usable("second", "Button.OnSelect | text:1")) << "step " << step;
        ASSERT_TRUE(usable("third", "Button.OnSelect | text:2")) << "step " << step;
    }
    // Without landed blows the loop above would have proved nothing about a combo.
    EXPECT_GE(Panel().HitCount(), 2) << "the combo ran";
    game.Run("tap name:second");
    EXPECT_EQ(Hero().currentChar, 1);
}

}  // namespace
}  // namespace vq
