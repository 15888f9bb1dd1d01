/*
 * Sets a hero's present figures beside those after one more rank-up, and carries the rank-up out
 * on request. Setup fills both columns with the same routine, which isCurrentRank switches from
 * one reading to the other. From WalkIn to WalkOut the price is redrawn whenever the player's
 * items change. OnRankup leaves the decision to TryRankUp, then either explains the refusal and
 * stays open or gives way to the celebration.
 */
#include "heroes/ranks/PopupRankup.h"

#include "data/match/GradeArt.h"
#include "data/player/DataManager.h"
#include "data/stats/CharacterInfo.h"
#include "data/tables/ConfigDataManager.h"
#include "heroes/HeroDisplay.h"
#include "heroes/Refusals.h"
#include "heroes/ranks/RankParams.h"
#include "menus/widgets/HeroUIManager.h"
#include "platform/scene/Schema.h"
#include "platform/text/Format.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"
#include "shell/Params.h"
#include "shell/audio/AudioManager.h"
#include "shell/common/Navigation.h"
#include "shell/dialogs/DialogManager.h"

namespace vq {

void PopupRankup::InforRankup::describe(Schema<InforRankup>& schema) {
    VQ_FIELDS(isCurrentRank, heroui, imgRank, elemental, txtLevel, txtDamage, txtKI, txtHP, txtSpeed);
}

void PopupRankup::InforRankup::OnShow(int id) const {
    const HeroDataRecord& hero = ConfigDataManager::Hero(id);
    const CharacterInfo info = CharacterInfo::OfHero(id);
    const int level = hero.getLevel();
    const ERank grade = isCurrentRank ? hero.getRank() : hero.getRankNext();
    isCurrentRank ? heroui->OnShow(id, true) : heroui->OnShowNextRank(id);
    ShowElement(elemental, hero);
    imgRank->sprite = GradeArt::spriteRanks(grade);
    txtLevel->color = GradeArt::color_Rank(grade);
    txtLevel->SetText(LevelText(level, isCurrentRank ? hero.getMaxLevel_RankCurrent() : hero.getMaxLevel_RankNext()));

    // The current column prints the plain value, the other one the new value with its gain: 100
    // now and 120 next become StatText(120, 20).
    const auto text = [this](int now, int next) { return isCurrentRank ? ToText(now) : StatText(next, next - now); };
    // Both columns use the hero's present level, so the gains shown come from the rank alone.
    const HeroStats now = HeroStats::At(info, level);
    txtHP->SetText(text(now.hp, info.getMaxHP_NextRank(level)));
    txtDamage->SetText(text(now.damage, info.totalDamage_NextRank(level)));
    txtKI->SetText(text(hero.GetKI_RankCurrent(), hero.GetKI_RankNext()));
    // Speed is printed as it is now in both columns, with no gain beside it.
    txtSpeed->SetText(ToText(now.speed));
}

VQ_COMPONENT(PopupRankup);

void PopupRankup::describe(Schema<PopupRankup>& schema) {
    schema.Base<BaseDialog>();
    VQ_FIELDS(heroCurrent, heroNext, imgStoneRequire, imgProgressStone, txtStoneRequire, objUP, txtGemRequire);
    VQ_HANDLERS(OnRankup, OnBack);
}

void PopupRankup::Setup(std::shared_ptr<DialogParams> params) {
    const auto rankUp = ParamsAs<PopupRankupParams>(params);
    if (!rankUp) return;
    const HeroDataRecord& hero = ConfigDataManager::Hero(rankUp->idHero);
    // A hero at its last rank has no next one to compare with, so the dialog leaves before the
    // columns ask for it.
    if (hero.getRank_Upped() >= hero.getMaxRank_Upped()) return DialogManager::Hide(this);
    IDHero = rankUp->idHero;
    heroCurrent.OnShow(IDHero);
    heroNext.OnShow(IDHero);
}

void PopupRankup::WalkIn() {
    BaseDialog::WalkIn();
    // Drawn once by hand, because the subscription below reports only later changes.
    OnShowTextPriceColor();
    DataManager::I().OnItemChange.Subscribe(this, &PopupRankup::OnShowTextPriceColor);
}

void PopupRankup::WalkOut() {
    BaseDialog::WalkOut();
    // Pairs with the subscription in WalkIn, so that item changes no longer redraw a dialog that
    // has left.
    DataManager::I().OnItemChange.Unsubscribe(this);
}

void PopupRankup::OnShowTextPriceColor() {
    ShowPrice(*txtGemRequire, CurrencyType::GEM, RankUpGems(IDHero));
    // The shop, opened over this dialog, sells stones too.
    SetActive(objUP,
              ShowStones(ConfigDataManager::Hero(IDHero), *imgStoneRequire, *imgProgressStone, *txtStoneRequire));
}

void PopupRankup::OnRankup() {
    // This call both checks and performs the rank-up. A value is the reason why it was refused; an
    // empty answer means that the hero has its new rank.
    if (const auto refusal = TryRankUp(IDHero)) {
        PlayClick();
        return ExplainRefusal(IDHero, *refusal);
    }
    DialogManager::Hide(this);
    // The true marks a rank-up, which makes the celebration choose its evolving title instead of
    // the one for a new hero.
    DialogManager::Show(DialogIndex::PopupUnlock, std::make_shared<PopupUnlockParams>(IDHero, true));
}

void PopupRankup::OnBack() {
    BackOutOfDialog();
}

}  // namespace vq
