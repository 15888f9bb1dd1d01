/*
 * Turns a Refusal into a dialog or message, chosen by its reason. Where the missing thing is
 * earned elsewhere, the prompt carries a handler that switches to that view when the player
 * accepts. Nothing is spent or unlocked here.
 */
#include "heroes/Refusals.h"

#include "data/player/DataManager.h"
#include "data/tables/ConfigDataManager.h"
#include "heroes/roster/MessageShopViewDialogParams.h"
#include "platform/text/Localization.h"
#include "shell/common/Navigation.h"
#include "shell/common/Prompts.h"
#include "shell/dialogs/DialogManager.h"
#include "shop/wheel/WheelSelection.h"

namespace vq {

namespace {

std::string NotEnough(std::string_view nameKey) {
    return WithLineBreaks(Localize("Heroes.NotiValue", Localize(nameKey)));
}

void OfferCampaign(int hero, int totalLevel) {
    const HeroDataRecord& record = ConfigDataManager::Hero(hero);
    ShowOption(
        Localize("Heroes.NotiLevel", RequirementLabel(totalLevel), Localize("Other.StoryMode"), record.ShownName()),
        Localize(record.getUnlocked() ? "Heroes.Go" : "Heroes.Play"),
        {&DialogManager::I(), [] { SwitchBehindVeil(ViewIndex::SelectMapView); }});
}

void OfferFragments(int hero, int needed) {
    const int held = DataManager::I().GetFragment(hero);
    DialogManager::Show(DialogIndex::MessageShopViewDialog,
                        std::make_shared<MessageShopViewDialogParams>(held, needed, NotEnough("Heroes.Fragment")));
}

void OfferWheel(int hero) {
    // Runs after this function has returned, so the hero is captured by value. The wheel's
    // selection is written before the switch, ready for the view that opens, and stays untouched
    // if the player declines.
    const auto goToWheel = [hero] {
        WheelSelection::IdFromShop() = hero;
        SwitchBehindVeil(ViewIndex::CasinoView);
    };
    ShowOption(NotEnough("Heroes.TicketSpin"), Localize("Heroes.Go"), {&DialogManager::I(), goToWheel});
}

}  // namespace

void ExplainRefusal(int hero, const Refusal& refusal) {
    using enum Refusal::Reason;
    // Without a default branch, a compiler can warn when a new reason is added and not handled
    // here.
    switch (refusal.reason) {
        case Campaign: OfferCampaign(hero, refusal.needed); break;
        case Fragments: OfferFragments(hero, refusal.needed); break;
        case Tickets: OfferWheel(hero); break;
        case Coins: ShowNotEnough(CurrencyType::ZENIE); break;
        case Gems: ShowNotEnough(CurrencyType::GEM); break;
        case Stones: ShowMessage(Localize("Other.NotEnoughSoul")); break;
        case RankCap:  // Answered by the screen, which owns the way to the rank-up.
        case NothingToGain: break;
    }
}

}  // namespace vq
