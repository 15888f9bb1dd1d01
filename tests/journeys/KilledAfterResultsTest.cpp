// Whatever moment the game is killed after a fight's result, a claim of the pass or of a mission, a gift, or a hero's
// growth, the restart has all of what it gives or none of it.

#include <gmock/gmock.h>

#include "tests/support/KilledAfterTap.h"

namespace vq {
namespace {

/// A first win of 1-4, whose popup pays coins, gems and a hero card.
std::vector<std::string> CampaignFight() {
    return {ScenarioPart("quiet-menu"), "battle 1 4", "until /fight/running == true"};
}

std::vector<std::string> CampaignChoice() {
    std::vector<std::string> lines = CampaignFight();
    lines.push_back(ScenarioPart("win-fight"));
    return lines;
}

/// The campaign win's choice with 14 stars on the bar, so that the win's three new stars fill it once.
std::vector<std::string> FullBarChoice() {
    std::vector<std::string> lines = CampaignChoice();
    lines.insert(lines.begin(), "pref campaign.starreward 14");
    return lines;
}

std::vector<std::string> TournamentFight() {
    return {"pref firt.tournament 1", ScenarioPart("quiet-menu"), "battle tournament", "until /fight/running == true"};
}

std::vector<std::string> SquadFight() {
    return {ScenarioPart("quiet-menu"), "battle 3v3 1", "until /fight/running == true"};
}

template <class... More>
std::vector<std::string> Then(std::vector<std::string> lines, More... more) {
    (lines.emplace_back(more), ...);
    return lines;
}

const PaidAction kResults[] = {
    // Killed before the choice, a win pays as though it were refused.
    {"CampaignWin", CampaignFight(), {"debug WinGame"}, 9},
    // The lesson's win is stored with the lesson's end, when its popup opens; a lesson killed before is fought again.
    {"LessonWin",
     {"start", "tap BootGameManager.btnPlay", "until /fight/running == true", "wait 0.5"},
     {"debug WinGame", "until /active has \"PopupWin\""},
     4},
    // A refusal stores nothing more than the win did, so it is killed from the same state as the win.
    {"CampaignWinNoThanks", CampaignFight(), {ScenarioPart("win-fight"), "tap PopupWin.OnNoThank"}, 6},
    {"CampaignWinDoubled", CampaignChoice(), {"tap PopupWin.OnX2"}, 6},
    // From the card's close the stars fly and the bar's bundle opens: all of it was stored with the win.
    {"StarBarFilling",
     Then(FullBarChoice(), "tap PopupWin.OnNoThank"),
     {"tap PopupShowCardHero.btnClose"},
     6,
     false,
     {"tap PopupShowReward.btnClose", "wait 3"}},
    // Killed from the step in which the popup learns of the win.
    {"TournamentRound", TournamentFight(), {"debug WinGame", "until /active has \"PopupWinTournament\""}, 4},
    {"TournamentRoundDoubled",
     Then(TournamentFight(), "debug WinGame", "until /save/zeni == 1000"),
     {"tap PopupWinTournament.OnX2"},
     4},
    {"Champion",
     {ScenarioPart("champion"), "until /buttons mentions \"TounamentView.OnNoThank\""},
     {"tap TounamentView.OnNoThank"},
     4},
    {"ChampionDoubled", {ScenarioPart("champion")}, {"tap TounamentView.OnX2Reward"}, 5},
    {"SquadWin", SquadFight(), {"debug WinGame", "until /active has \"PopupWin3vs3\""}, 4},
    {"SquadWinCoins",
     Then(SquadFight(), "debug WinGame", "until /buttons mentions \"PopupWin3vs3.OnGetCoin\""),
     {"tap PopupWin3vs3.OnGetCoin"},
     4},
};

INSTANTIATE_TEST_SUITE_P(Results, KilledAfterTapTest, testing::ValuesIn(kResults), NameOfAction());

const std::vector<std::string> kCardThenStars{"tap PopupWin.OnNoThank", "tap PopupShowCardHero.btnClose",
                                              R"(until /texts has "3/15")", "wait 3"};
const std::vector<std::string> kCardThenBundle{
    "tap PopupWin.OnNoThank",       "tap PopupShowCardHero.btnClose", R"(until /dialogs == ["PopupShowReward"])",
    "tap PopupShowReward.btnClose", R"(until /texts has "2/15")",     "wait 3"};
const std::vector<std::string> kToTheWheel{"tap PopupWin.OnShowCoinPacks", "tap TabCoins.ExchangeTicket", "tap text:Go",
                                           R"(until /view == "CasinoView")"};
const std::vector<std::string> kWatching{"popupwin.counter", "time_get_online_reward"};

// The stars and the bundle are the win's: a popup left at its choice puts them on the bar as the stars' flight does.
const LeftEarly kLeftEarly[] = {
    {"FirstWinQuitAtTheChoice", CampaignChoice(), {}, Stop::Quit, kCardThenStars, kWatching},
    {"FirstWinLeftForTheWheel", CampaignChoice(), kToTheWheel, Stop::Kill, kCardThenStars, kWatching},
    {"FullBarKilledAtTheChoice", FullBarChoice(), {}, Stop::Kill, kCardThenBundle, kWatching},
};

INSTANTIATE_TEST_SUITE_P(Results, LeftEarlyTest, testing::ValuesIn(kLeftEarly), NameOfAction());

/// The fight under way, past the first revive offer ever, which is free.
std::vector<std::string> Losing(std::vector<std::string> fight) {
    fight.insert(fight.begin(), "pref revive.tut 1");
    return Then(std::move(fight), "wait 1");
}

/// With the enemy held still from the start of the fight. A fall waits for the enemy's skill to end, so one under way
/// would store the loss after the row's last line.
std::vector<std::string> HeldStill(std::vector<std::string> fight) {
    return Then(std::move(fight), "enemy still");
}

std::vector<std::string> OfferingRevival(std::vector<std::string> fight) {
    return Then(Losing(std::move(fight)), "debug LoseGame", "until /active has \"PopupRevive\"");
}

/// Each row as it is, and again with a clean quit in place of each kill.
std::vector<PaidAction> KilledOrQuit(std::initializer_list<PaidAction> rows) {
    std::vector<PaidAction> both;
    for (const PaidAction& row : rows) {
        both.push_back(row);
        both.push_back(row);
        both.back().name += "Quit";
        both.back().isQuit = true;
    }
    return both;
}

/// The lose popup counts itself toward its sale as it shows: a stop before that leaves the count as it was.
const std::vector<std::string> kLosePopupsSeen{"popuplose.counter"};

/// Stored whole in the step of the fight's last line, whatever comes after it.
PaidAction Decided(std::string name, std::vector<std::string> setUp, std::string last, float seconds = 9,
                   std::vector<std::string> finish = {}) {
    return {.name = std::move(name),
            .setUp = std::move(setUp),
            .action = {std::move(last)},
            .seconds = seconds,
            .finish = std::move(finish),
            .isWhole = true,
            .countedAsShown = kLosePopupsSeen};
}

/// Stopped while the revive offer shows, the fall counts as refused.
PaidAction LostAtOffer(std::string name, std::vector<std::string> fight) {
    return Decided(std::move(name), Losing(HeldStill(std::move(fight))), "debug LoseGame", 7,
                   {"tap PopupRevive.OnNoThank", "wait 10"});
}

/// A stop during the offer has stored the refusal already, so the refusal itself adds nothing to it.
PaidAction LossRefused(std::string name, std::vector<std::string> fight) {
    return {.name = std::move(name),
            .setUp = OfferingRevival(std::move(fight)),
            .action = {"tap PopupRevive.OnNoThank"},
            .seconds = 7,
            .isRedoneByStart = true,
            .finish = {"wait 4"},
            .countedAsShown = kLosePopupsSeen};
}

/// Revived once already, the next fall is the last blow: no offer comes.
PaidAction LostAfterRevive(std::string name, std::vector<std::string> fight) {
    fight.insert(fight.begin(), R"(pref SAVE_GAME_DATA {"freeRevival":1})");
    return Decided(std::move(name),
                   Then(OfferingRevival(HeldStill(std::move(fight))), "tap PopupRevive.OnFreeRevival",
                        "until /fight/running == true", "wait 1"),
                   "debug LoseGame", 9);
}

// From the last blow, or from the fall whose revive offer is open, to the result popup and past it: whatever the
// moment, the result is stored whole.
const std::vector<PaidAction> kFightEnds = KilledOrQuit({
    Decided("SquadWon", SquadFight(), "debug WinGame"),
    Decided("TournamentWon", TournamentFight(), "debug WinGame"),
    // Cut short before any fall, a tournament fight is forfeited, as leaving it through the pause menu does.
    Decided("TournamentCutShort", {"pref firt.tournament 1", ScenarioPart("quiet-menu")}, "battle tournament", 7,
            {"tap InGameGUI.OnPause", "tap PauseView.OnExit", "until /view == \"TournamentView\""}),
    LostAtOffer("CampaignLostAtOffer", CampaignFight()),
    LossRefused("CampaignLostRefused", CampaignFight()),
    LostAtOffer("TournamentLostAtOffer", TournamentFight()),
    LossRefused("TournamentLostRefused", TournamentFight()),
    LostAfterRevive("CampaignLostAfterRevive", CampaignFight()),
    LostAfterRevive("TournamentLostAfterRevive", TournamentFight()),
    LostAtOffer("SquadLostAtOffer", SquadFight()),
    LossRefused("SquadLostRefused", SquadFight()),
});

INSTANTIATE_TEST_SUITE_P(FightEnds, KilledAfterTapTest, testing::ValuesIn(kFightEnds), NameOfAction());

/// A lost fight, past the first offer ever, which is free.
std::vector<std::string> Revival(const char* save) {
    return {fmt::format("pref SAVE_GAME_DATA {}", save),
            "pref revive.tut 1",
            ScenarioPart("quiet-menu"),
            "battle 1 1",
            "until /fight/running == true",
            "wait 1",
            "debug LoseGame",
            "until /active has \"PopupRevive\""};
}

const PaidAction kRevivals[] = {
    {"ReviveFirstOffer",
     {ScenarioPart("fight"), "wait 1", "debug LoseGame", "until /active has \"PopupRevive\""},
     {"tap PopupRevive.btnFree"},
     3},
    {"ReviveSaved", Revival(R"({"diamond":199,"freeRevival":1})"), {"tap PopupRevive.OnFreeRevival"}, 3},
    {"ReviveForGems", Revival(R"({"diamond":199})"), {"tap PopupRevive.btnReviveGem"}, 3},
    {"ReviveForAVideo", Revival(R"({"diamond":0})"), {"tap PopupRevive.btnRevive"}, 6},
};

INSTANTIATE_TEST_SUITE_P(Revivals, KilledAfterTapTest, testing::ValuesIn(kRevivals), NameOfAction());

/// The pass at its end, bought, with every node's two gifts due.
std::vector<std::string> FullPass() {
    return {R"(pref morvask.battlepass.data {"progress":520,"isBuyPass":true})", ScenarioPart("quiet-menu"),
            "tap MenuView.OnBattlePass", "until /texts has \"50/50\"", "wait 1"};
}

const PaidAction kPass[] = {
    {"PassCoins", FullPass(), {"tap BattlePassView.OnClaimGift(0,false)"}, 4},
    {"PassGems", FullPass(), {"tap BattlePassView.OnClaimGift(0,true)"}, 4},
    {"PassEpicKey", FullPass(), {"tap BattlePassView.OnClaimGift(1,true)"}, 4},
    {"PassCommonKey", FullPass(), {"tap BattlePassView.OnClaimGift(1,false)"}, 4},
    {"PassAnyStones", FullPass(), {"tap BattlePassView.OnClaimGift(2,false)"}, 4},
    {"PassStones", FullPass(), {"tap BattlePassView.OnClaimGift(6,true)"}, 4},
    {"PassFragments", FullPass(), {"tap BattlePassView.OnClaimGift(3,true)"}, 4},
    {"PassTickets", FullPass(), {"tap BattlePassView.OnClaimGift(5,true)"}, 4},
    {"PassEpicChest", FullPass(), {"tap BattlePassView.OnClaimGift(4,true)"}, 7},
    {"PassCommonChest", FullPass(), {"tap BattlePassView.OnClaimGift(4,false)"}, 7},
    {"PassSkip",
     {R"(pref SAVE_GAME_DATA {"diamond":349})", R"(pref morvask.battlepass.data {"isUnlock":true,"day":10})",
      ScenarioPart("quiet-menu"), "tap MenuView.OnBattlePass", "until /dialogs == [\"PopupPremiumPass\"]", "wait 1",
      "back", "tap BattlePassView.ShowBuySkip"},
     {"tap BattlePassView.OnBuySkipPass"},
     3},
    {"PremiumPass",
     {R"(pref morvask.battlepass.data {"isUnlock":true,"day":10})", ScenarioPart("quiet-menu"),
      "tap MenuView.OnBattlePass", "until /dialogs == [\"PopupPremiumPass\"]", "wait 1"},
     {"tap PopupPremiumPass.OnBuy"},
     3},
};

INSTANTIATE_TEST_SUITE_P(Pass, KilledAfterTapTest, testing::ValuesIn(kPass), NameOfAction());

/// Two missions done by a merge and a split, which the panel then shows with the rest.
std::vector<std::string> Missions() {
    return {R"(pref SAVE_GAME_DATA {"diamond":70,"stone_0":2})",
            R"(pref morvask.battlepass.data {"isUnlock":true,"progress":55,"dailyProgress":5})",
            ScenarioPart("quiet-menu"),
            "tap MenuView.OnDailyMission",
            "tap DailyTaskPanel.OnClaim(13)",
            "tap MergeSplitStone.itemStones[0]",
            "tap MergeSplitStone.OnMerge",
            "tap BuyZeniDialog.btnClaim",
            "back",
            "tap MenuView.OnDailyMission",
            "tap DailyTaskPanel.OnClaim(14)",
            "tap MergeSplitStone.itemStones[1]",
            "tap MergeSplitStone.OnSplit",
            "tap BuyZeniDialog.btnClaim",
            "back",
            "tap MenuView.OnDailyMission",
            "wait 1"};
}

const PaidAction kMissions[] = {
    {"MissionGems", Missions(), {"tap DailyTaskPanel.OnClaim(1)"}, 4},
    {"MissionMedals", Missions(), {"tap DailyTaskPanel.OnClaim(13)"}, 4},
    {"MissionChest",
     {R"(pref morvask.battlepass.data {"isUnlock":true,"progress":55,"dailyProgress":50})", ScenarioPart("quiet-menu"),
      "tap MenuView.OnDailyMission", "wait 1"},
     {"tap DailyTaskPanel.OnGetRewardProgress(0)"},
     4},
};

INSTANTIATE_TEST_SUITE_P(Missions, KilledAfterTapTest, testing::ValuesIn(kMissions), NameOfAction());

/// The page of gifts for videos, each one video short of its gift.
std::vector<std::string> VideoGifts() {
    return {"pref freegift_2 4",
            "pref freegift_3 19",
            ScenarioPart("quiet-menu"),
            "tap MenuView.OnNoelGift",
            "tap OnlineAndFreeDialog.toggles[1]",
            "wait 1"};
}

const PaidAction kGifts[] = {
    {"TimePlayed",
     {ScenarioPart("quiet-menu"), "tap MenuView.OnNoelGift", "wait 240"},
     {"tap ItemOnlineReward.OnCollect(0)"},
     4},
    {"TimePlayedForAVideo",
     {ScenarioPart("quiet-menu"), "tap MenuView.OnNoelGift", "wait 240"},
     {"tap ItemOnlineReward.OnCollectVideo(0)"},
     8},
    // The calendar pays by itself a second after it opens: killed from just before that step on.
    {"Calendar",
     {"pref trove.first 1", "pref campaign.target.level 2", R"(pref SAVE_GAME_DATA {"playedDay":7})", "start",
      "tap BootGameManager.btnPlay", R"(until /dialogs == ["OnlineAndFreeDialog"])"},
     {"wait 0.95"},
     5,
     true},
    // The seventh day's hero, with every hero owned: the last one drawn comes as its 40 fragments, on a card.
    {"CalendarHeroToAnOwner",
     {ScenarioPart("calendar-hero-to-an-owner")},
     {"wait 0.95"},
     5,
     true,
     {"until /prefs/hero_13 == 40", "tap PopupShowCardHero.OnBack"}},
    {"CoinsForAVideoGift", VideoGifts(), {"tap AchievementDialog.freeGifts[0]"}, 8},
    {"GemsForAVideoGift", VideoGifts(), {"tap AchievementDialog.freeGifts[1]"}, 8},
    {"StonesForFiveVideos", VideoGifts(), {"tap AchievementDialog.freeGifts[2]"}, 8},
    {"KeysForTwentyVideos", VideoGifts(), {"tap AchievementDialog.freeGifts[3]"}, 8},
};

INSTANTIATE_TEST_SUITE_P(Gifts, KilledAfterTapTest, testing::ValuesIn(kGifts), NameOfAction());

const PaidAction kGrowth[] = {
    {"Converter",
     // After the guide's own conversion, which is free.
     {R"(pref SAVE_GAME_DATA {"zeni":7999})", "pref hero_2 14", ScenarioPart("quiet-menu"), "tap MenuView.OnConvert",
      "tap PopupConvert.OnSelectCard(0)", "tap PopupConvert.OnSelectCardConvert(true)",
      "tap PopupConvert.OnSelectCard(1)", "tap PopupConvert.btnConvertGold", "tap BuyZeniDialog.btnExit",
      "tap PopupConvert.OnSelectCardConvert(false)", "tap PopupConvert.OnSelectCard(2)"},
     {"tap PopupConvert.btnConvertGold"},
     4},
    {"Merge",
     {"pref PopupConvert 2", R"(pref SAVE_GAME_DATA {"diamond":159,"stone_0":3})", ScenarioPart("quiet-menu"),
      "tap MenuView.OnConvert", "tap PopupConvert.GoToPanel(1)", "tap MergeSplitStone.itemStones[0]"},
     {"tap MergeSplitStone.OnMerge"},
     4},
    {"Split",
     {"pref PopupConvert 2", R"(pref SAVE_GAME_DATA {"diamond":159,"stone_6":1})", ScenarioPart("quiet-menu"),
      "tap MenuView.OnConvert", "tap PopupConvert.GoToPanel(2)", "tap MergeSplitStone.itemStones[6]"},
     {"tap MergeSplitStone.OnSplit"},
     4},
    {"UnlockForGems",
     {R"(pref SAVE_GAME_DATA {"diamond":300})", ScenarioPart("heroes-screen"), "pref campaign.target.map 1",
      "tap ShopView.shopItems[3]"},
     {"tap ShopView.btnBuy"},
     4},
    {"UnlockForFragments",
     {"pref hero_5 10", ScenarioPart("heroes-screen"), "pref campaign.target.map 1", "tap ShopView.shopItems[5]"},
     {"tap ShopView.btnBuyFragment"},
     4},
    {"UnlockForTickets",
     {R"(pref SAVE_GAME_DATA {"ticket_spin":10})", ScenarioPart("heroes-screen"), "pref campaign.target.map 1",
      "tap ShopView.shopItems[2]"},
     {"tap ShopView.btnUnlockTicket"},
     4},
    {"LevelUp",
     {"pref tavrilevel 8", "pref hero_0 3", R"(pref SAVE_GAME_DATA {"zeni":2500})", ScenarioPart("heroes-screen"),
      "pref campaign.target.map 1"},
     {"tap ShopView.btnUpgrade"},
     4},
    {"RankUp",
     {"pref tavrilevel 10", R"(pref SAVE_GAME_DATA {"diamond":600,"stone_0":5,"stone_1":8})",
      ScenarioPart("heroes-screen"), "pref campaign.target.map 1", "tap text:Evolve",
      "until /dialogs == [\"PopupRankup\"]"},
     {"tap PopupRankup.OnRankup"},
     5},
};

INSTANTIATE_TEST_SUITE_P(Growth, KilledAfterTapTest, testing::ValuesIn(kGrowth), NameOfAction());

}  // namespace
}  // namespace vq
