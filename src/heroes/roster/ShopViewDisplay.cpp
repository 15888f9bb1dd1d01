/*
 * Redraws the hero shop for the selected hero: cards, name, select, unlock and growth buttons,
 * then the info, stage and stats panels. Refresh reads the selection once and passes the id down,
 * while ShowCards asks Selected() again for its highlight. It draws from the current records and
 * keeps no copy, so a change of selection, ownership or level appears at the next Refresh.
 */
#include "data/match/GameManager.h"
#include "data/tables/ConfigDataManager.h"
#include "heroes/HeroDisplay.h"
#include "heroes/HeroGrowth.h"
#include "heroes/HeroStage.h"
#include "heroes/roster/ShopItem.h"
#include "heroes/roster/ShopView.h"
#include "heroes/roster/UnlockStats.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "shell/common/FragmentBar.h"

namespace vq {

void ShopView::Refresh() {
    const int id = Selected();
    const HeroDataRecord& hero = ConfigDataManager::Hero(id);
    const bool isPlayed = id == GameManager::I().player();
    ShowCards();
    txtName->SetText(hero.ShownName());
    txtElement->SetKey("Element." + CapitalizeFirst(hero.element));
    // Selecting is offered only for an owned hero who isn't already the player's; for that one the
    // played mark stands in its place.
    SetActive(objButtonSelect, hero.getUnlocked() && !isPlayed);
    SetActive(objPlayed, isPlayed);
    ShowUnlockButtons(id);
    ShowGrowthButtons(id);
    inforHero.OnShowInfor(id);
    stage->Show(id);
    stats->OnShow(id);
}

void ShopView::ShowCards() {
    for (int id = 0; id < Count(shopItems); ++id) {
        ShopItem& card = *shopItems[id];
        card.OnShow(id);
        id == Selected() ? card.OnSelectedCard() : card.OnUnSelectedCard();
    }
}

void ShopView::ShowUnlockButtons(int id) {
    const Cost& price = ConfigDataManager::HeroPrices().GetGemUnlock(id);
    const bool isLocked = !ConfigDataManager::Hero(id).getUnlocked();
    const bool byTicket = price.currencyType == CurrencyType::TICKET_SPIN;
    // The currency of the gem price decides the way to unlock: a ticket price leaves only the
    // ticket button, another currency the fragment panel and both buy buttons. An unlocked hero
    // hides all four.
    SetActive(obj_fragment, isLocked && !byTicket);
    SetActive(btnBuyFragment, isLocked && !byTicket);
    SetActive(btnBuy, isLocked && !byTicket);
    SetActive(btnUnlockTicket, isLocked && byTicket);
    obj_fragment->ShowHero(id);
    for (const Ref<Text>& label : txtGemUnlock) label->SetText(ToText(price.value));

    const int required = ConfigDataManager::HeroPrices().GetFragmentUnlock(id).LevelRequire;
    // Reaching the requirement exactly is enough: with 20 required, a total level of 20 reads as
    // unlock and 19 shows the level still needed.
    const bool isReached = GameManager::I().GetTotalLevel() >= required;
    const std::string label =
        isReached ? Localize("Heroes.Unlock") : Localize("Heroes.Level") + " " + RequirementLabel(required);
    txtButtonUnlockFragment->SetText(ToUpper(label));
    imgButtonUnlockFragment->sprite = isReached ? sprite_unlock_highlight : sprite_unlock_default;
}

void ShopView::ShowGrowthButtons(int id) {
    const HeroDataRecord& hero = ConfigDataManager::Hero(id);
    SetActive(btnUpgrade, hero.isShowUpgrade());
    SetActive(btnRankup, hero.isShowRankup());
    SetActive(objStones, hero.isShowRankup());
    // These two marks can't show together, since one needs isShowUpgrade() and the other needs it
    // false.
    SetActive(objMaxRank, hero.isShowUpgrade() && !hero.isShowRankup());
    SetActive(objMaxLevel, hero.getUnlocked() && !hero.isShowUpgrade());
    // Without a next cost the pointer is null, and the price and its icon keep what they last
    // showed.
    if (const CostUpgrade* cost = NextLevelCost(id)) {
        const Cost& price = cost->GetCoin();
        ShowPrice(*txtCostUpgrade, price.currencyType, price.value);
        imgUpgradeCurrency->sprite = iconCurrencys[price.currencyType == CurrencyType::ZENIE ? 0 : 1];
    }
    // After the last rank-up there may be no further kind of stone.
    if (hero.isShowRankup()) ShowStones(hero, *imgStoneIcon, *imgStoneProgress, *txtStoneRankUp);
}

}  // namespace vq
