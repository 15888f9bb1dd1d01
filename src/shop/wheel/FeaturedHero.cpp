/*
 * Presents one hero with its stats and trades it for spin tickets. Show sets the hero, on which
 * Refresh, IsOwned and Buy then depend; Refresh can be called again whenever tickets or ownership
 * change.
 */
#include "shop/wheel/FeaturedHero.h"

#include "data/player/DataManager.h"
#include "data/stats/CharacterInfo.h"
#include "data/tables/ConfigDataManager.h"
#include "heroes/HeroDisplay.h"
#include "heroes/HeroGrowth.h"
#include "menus/widgets/HeroUIManager.h"
#include "platform/scene/Schema.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"

namespace vq {

VQ_COMPONENT(FeaturedHero);

void FeaturedHero::describe(Schema<FeaturedHero>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(heroUI, txtName, txtHp, txtDamage, txtKi, txtSpeed, txtTicket, imgProgress, objToGet, objGet);
}

void FeaturedHero::Show(int hero) {
    // Has to precede Refresh, which looks up the ownership of ID_Hero and would otherwise judge
    // the previous hero.
    ID_Hero = hero;
    Refresh();
    const HeroDataRecord& row = ConfigDataManager::Hero(hero);
    const HeroStats stats =
        HeroStats::At(CharacterInfo::Load("CharacterInfo/Hero/" + row.levelData), row.getMaxLevel_RankCurrent());
    heroUI->OnShowRankMax(hero);
    txtName->SetText(row.ShownName());
    txtHp->SetText(ToText(stats.hp));
    txtDamage->SetText(ToText(stats.damage));
    // Ki comes from the first entry of the rank-up table, unlike the other values, which are
    // computed for the level chosen above.
    txtKi->SetText(ToText(row.rankup.MAX_KI.at(0)));
    txtSpeed->SetText(ToText(stats.speed));
}

void FeaturedHero::Refresh() {
    const int tickets = DataManager::I().ticket_spin();
    object().SetActive(!IsOwned());
    txtTicket->SetText(Localize("Spin.ToGet", tickets, SpinPrice));
    // The cast avoids integer division, which would give 0 for 7 tickets instead of 0.7. With 14
    // tickets the clamp keeps the bar at 1.
    imgProgress->fill = Clamp01(float(tickets) / SpinPrice);
    objToGet->SetActive(tickets < SpinPrice);
    objGet->SetActive(tickets >= SpinPrice);
}

bool FeaturedHero::IsOwned() const {
    return ConfigDataManager::Hero(ID_Hero).getUnlocked();
}

bool FeaturedHero::Buy(std::string_view source) const {
    // Both conditions are checked before anything is spent, so a refusal changes nothing.
    if (IsOwned() || DataManager::I().ticket_spin() < SpinPrice) return false;
    DataManager::I().SpendTicketSpin(SpinPrice, source);
    HandOut(ID_Hero);
    return true;
}

}  // namespace vq
