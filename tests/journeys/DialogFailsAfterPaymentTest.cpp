// When the dialog that shows what a payment bought cannot be shown, the price stays paid and the goods stay owed, or
// the hero handed out, so a restart after a kill or a quit has all of it.

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "match/hud/InGameGUI.h"
#include "match/results/PopupWin.h"
#include "match/results/PopupWin3vs3.h"
#include "menus/arena/TounamentView.h"
#include "platform/core/Build.h"
#include "platform/resources/Content.h"
#include "shell/common/RewardCard.h"
#include "tests/support/KilledAfterTap.h"

namespace vq {
namespace {

struct BrokenDialog {
    PaidAction action;
    DialogIndex dialog;
    Given given = Given::Owed;

    friend void PrintTo(const BrokenDialog& row, std::ostream* out) { *out << row.action.name; }
};

const std::vector<std::string> kLuckyPick{
    "pref trove.first 1", "pref campaign.target.level 14",  "battle 1 15", "until /fight/running == true",
    "debug WinGame",      "until /texts has \"No thanks\"",
};

const BrokenDialog kDialogs[] = {
    {{"RewardDialog",
      {R"(pref SAVE_GAME_DATA {"ticket_spin":1})", ScenarioPart("shop"), "tap PopupIAP.toggles[2]"},
      {"tap TabCoins.ExchangeTicket"},
      4},
     DialogIndex::BuyZeniDialog},
    {{"RewardDialogOfTheWheel",
      {R"(pref SAVE_GAME_DATA {"zeni":5000})", ScenarioPart("wheel")},
      {"tap CasinoView.FreeSpin"},
      9},
     DialogIndex::BuyZeniDialog},
    {{"PackDialog", {ScenarioPart("shop"), "tap PopupIAP.toggles[0]"}, {"tap TabPacks.OnBuyPackKey(0)"}, 4},
     DialogIndex::PopupBuyPacks},
    {{"CardReveal",
      {R"(pref SAVE_GAME_DATA {"commonkey":1})", ScenarioPart("shop"), "tap PopupIAP.toggles[3]"},
      {"tap TabChestCommon.OnOpenKey"},
      5},
     DialogIndex::PopupShowReward},
    {{"HeroCardReveal", kLuckyPick, {"tap text:Best prize"}, 5}, DialogIndex::PopupShowCardHero},
    // The calendar's seventh day gives a hero, which it claims by itself a second after it opens.
    {{"CalendarHero",
      {"pref trove.first 1", "pref campaign.target.level 2", R"(pref SAVE_GAME_DATA {"playedDay":6})", "start",
       "tap BootGameManager.btnPlay", R"(until /dialogs == ["OnlineAndFreeDialog"])"},
      {"wait 1.1"},
      5,
      false,
      {"tap PopupUnlock.btnBack"}},
     DialogIndex::PopupUnlock,
     Given::HandedOut},
    // With every hero owned the day's hero comes as its fragments, owed for the card that shows them.
    {{"CalendarHeroToAnOwner",
      {ScenarioPart("calendar-hero-to-an-owner")},
      {"wait 1.1"},
      5,
      false,
      {"until /prefs/hero_13 == 40", "tap PopupShowCardHero.OnBack"}},
     DialogIndex::PopupShowCardHero},
};

class DialogFailsAfterPaymentTest : public testing::TestWithParam<std::tuple<BrokenDialog, DialogFailure>> {};

TEST_P(DialogFailsAfterPaymentTest, KeepsAllOfIt) {
    const auto& [row, failure] = GetParam();
    ExpectAllWhenItsDialogFails(row.action, row.dialog, failure, row.given);
}

std::string NameOfCase(const testing::TestParamInfo<DialogFailsAfterPaymentTest::ParamType>& info) {
    const BrokenDialog& row = std::get<0>(info.param);
    return row.action.name +
           (std::get<1>(info.param) == DialogFailure::NoTemplate ? "WithoutTemplate" : "FaultingInSetUp");
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogFailsAfterPaymentTest,
                         testing::Combine(testing::ValuesIn(kDialogs),
                                          testing::Values(DialogFailure::NoTemplate, DialogFailure::FaultInSetUp)),
                         NameOfCase);

/// A result popup of the battle, beside its display, left without its parts.
template <class Popup>
void BreakBattlePopup() {
    StripParts(FindActive<InGameGUI>()->object().Parent()->FindInChildren<Popup>()->object());
}

/// The tournament's result popup is made when it first shows: from a template that has lost its parts.
void BreakTournamentPopup() {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("velquor-broken-{}", getpid());
    std::filesystem::create_directories(folder / "ui/Popup");
    std::ofstream(folder / "ui/Popup/PopupWinTournament.xml")
        << R"(<Object name="PopupWinTournament"><PopupWinTournament/></Object>)";
    Shared<Content>().Mount(folder);
}

/// The champion's panel, with its prize cards left without their parts.
void BreakChampionPanel() {
    for (RewardCard* card : FindActive<TounamentView>()->object().FindAllInChildren<RewardCard>()) {
        StripParts(card->object());
    }
}

struct BrokenResult {
    PaidAction action;
    void (*breakIt)();

    friend void PrintTo(const BrokenResult& row, std::ostream* out) { *out << row.action.name; }
};

/// Level 1-4 won before with all its stars, so that winning it again moves nothing on the star bar.
std::vector<std::string> CampaignReplay() {
    return {"pref campaign.complete.level.3.dif.0.map0 1",
            "pref campaign.star.level.3.dif.0.map0.st0 1",
            "pref campaign.star.level.3.dif.0.map0.st1 1",
            "pref campaign.star.level.3.dif.0.map0.st2 1",
            "pref campaign.starreward 5",
            ScenarioPart("quiet-menu"),
            "battle 1 4",
            "until /fight/running == true"};
}

const BrokenResult kResults[] = {
    {{"CampaignWin", CampaignReplay(), {"debug WinGame"}, 8}, BreakBattlePopup<PopupWin>},
    {{"SquadWin", {ScenarioPart("quiet-menu"), "battle 3v3 1", "until /fight/running == true"}, {"debug WinGame"}, 8},
     BreakBattlePopup<PopupWin3vs3>},
    {{"TournamentRound",
      {"pref firt.tournament 1", ScenarioPart("quiet-menu"), "battle tournament", "until /fight/running == true"},
      {"debug WinGame"},
      8},
     BreakTournamentPopup},
    {{"Champion",
      {ScenarioPart("champion"), "until /buttons mentions \"TounamentView.OnNoThank\""},
      {"tap TounamentView.OnNoThank"},
      4},
     BreakChampionPanel},
};

class ResultFailsAfterPaymentTest : public testing::TestWithParam<BrokenResult> {};

TEST_P(ResultFailsAfterPaymentTest, KeepsAllOfIt) {
    ExpectAllWhenWhatShowsItFails(GetParam().action, GetParam().breakIt);
}

INSTANTIATE_TEST_SUITE_P(Results, ResultFailsAfterPaymentTest, testing::ValuesIn(kResults),
                         [](const auto& info) { return info.param.action.name; });

}  // namespace
}  // namespace vq
