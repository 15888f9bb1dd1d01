// A claim of the pass, of a mission or of a mission chest owes all that it gives before anything shows it, so a screen
// that faults as it shows the claim loses none of it.

#include <gmock/gmock.h>

#include "data/player/DailyCounters.h"
#include "data/player/DataManager.h"
#include "data/tables/ConfigDataManager.h"
#include "heroes/missions/DailyTaskPanel.h"
#include "heroes/missions/MissionChest.h"
#include "heroes/pass/BattlePassNode.h"
#include "heroes/pass/BattlePassView.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Schema.h"
#include "tests/support/KilledAfterTap.h"
#include "tools/playtest/Playtest.h"

namespace vq {
namespace {

/// A template field of a component, by the name that its template gives it.
template <class Value, class Holder>
Value& FieldOf(Holder& holder, std::string_view name) {
    // The cast is unchecked, so Value must be exactly the type that the holder declares for the
    // field.
    for (const TypeInfo::Field& field : TypeOf<Holder>().fields) {
        if (field.name == name) return *static_cast<Value*>(field.locate(&holder));
    }
    // A renamed field stops the test here, before anything has been broken or claimed.
    throw std::logic_error("no such field");
}

// Runs the lines in order and hands back the game still open at that screen, so a test can break
// one part of it between the opening and the tap.
std::unique_ptr<Playtest> Played(const std::vector<std::string>& lines) {
    auto game = std::make_unique<Playtest>();
    for (const std::string& line : lines) game->Run(line);
    return game;
}

TEST(ClaimOwesFirst, AMissionsMedalsAndGemsWhenTheMedalsCannotFly) {
    const auto game = Played({R"(pref morvask.battlepass.data {"isUnlock":true,"progress":55,"dailyProgress":5})",
                              ScenarioPart("quiet-menu"), "tap MenuView.OnDailyMission", "wait 1"});
    // The panel is already open, so only the claim's own medal effect meets the bad path.
    FieldOf<Prefab>(*FindActive<DailyTaskPanel>(), "fxClaimMedal").path = "ui/fx/NoSuchMedal";
    // The answer must name the missing template, which proves that the claim faulted at the medal
    // and not earlier.
    EXPECT_THAT(game->Answer("tap DailyTaskPanel.OnClaim(1)"), testing::HasSubstr("NoSuchMedal"));
    // Both rewards must be owed by then, although the medals come first on screen.
    EXPECT_EQ(DataManager::I().OwingOf(CurrencyType::MISSION_MEDAL), 5);
    EXPECT_GT(DataManager::I().OwingOf(CurrencyType::GEM), 0);
}

TEST(ClaimOwesFirst, APassTiersCoinsWhenItsNodeCannotBeRedrawn) {
    // Waits for the pass to have drawn its texts, so its nodes exist before one is broken.
    const auto game =
        Played({R"(pref morvask.battlepass.data {"progress":520,"isBuyPass":true})", ScenarioPart("quiet-menu"),
                "tap MenuView.OnBattlePass", R"(until /texts has "50/50")", "wait 1"});
    BattlePassNode& node = *FieldOf<Refs<BattlePassNode>>(*FindActive<BattlePassView>(), "battlePassNodes").at(0);
    // With its image reference emptied, the node fails when the claim redraws it.
    FieldOf<Ref<Image>>(node, "imgStar") = {};
    EXPECT_THAT(game->Answer("tap BattlePassView.OnClaimGift(0,false)"), testing::HasSubstr("\"ok\":false"));
    // The tier is marked as claimed, so it could not be claimed again: coins not owed by now would
    // be lost.
    EXPECT_TRUE(DataManager::I().isClaimedBattleFree(0));
    EXPECT_GT(DataManager::I().OwingOf(CurrencyType::ZENIE), 0);
}

TEST(ClaimOwesFirst, AMissionChestsGiftWhenTheChestCannotShowItselfOpen) {
    const auto game = Played({R"(pref morvask.battlepass.data {"isUnlock":true,"progress":55,"dailyProgress":50})",
                              ScenarioPart("quiet-menu"), "tap MenuView.OnDailyMission", "wait 1"});
    MissionChest& chest = *FieldOf<Refs<MissionChest>>(*FindActive<DailyTaskPanel>(), "chests").at(0);
    // Only the chest's picture is broken, so the tap still reaches the claim itself.
    FieldOf<Ref<Image>>(chest, "imgIconProgress") = {};
    EXPECT_THAT(game->Answer("tap DailyTaskPanel.OnGetRewardProgress(0)"), testing::HasSubstr("\"ok\":false"));
    EXPECT_EQ(daily::MissionChestTaken(0).Get(), 1);
    // Takes the gift from the table that sets it, so a change of its kind there needs no change
    // here.
    const Reward gift = Reward::From(ConfigDataManager::configDailyMission().dailyTaskRewards.at(0));
    EXPECT_GT(DataManager::I().OwingOf(gift.kind), 0);
}

}  // namespace
}  // namespace vq
