/*
 * Picks the dialog for a hero that was handed out, and runs the celebration for a new or evolved
 * one. Setup stores the hero and listens to the effect player, and WalkIn fills in the texts and
 * starts the clips. After that the player leads: its event brings in the stats, and the end of the
 * last clip gives back the button. Until then isSkipDevice makes OnBack do nothing.
 */
#include "heroes/ranks/PopupUnlock.h"

#include "data/match/GameManager.h"
#include "data/stats/CharacterInfo.h"
#include "data/tables/ConfigDataManager.h"
#include "heroes/HeroDisplay.h"
#include "heroes/HeroGrowth.h"
#include "heroes/HeroStage.h"
#include "heroes/cards/PopupShowCardHeroParams.h"
#include "heroes/ranks/RankParams.h"
#include "platform/scene/Schema.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClipPlayer.h"
#include "platform/ui/Image.h"
#include "shell/Params.h"
#include "shell/audio/AudioManager.h"
#include "shell/dialogs/DialogManager.h"

namespace vq {

namespace {

constexpr Color kGradeColor = Color::Hex(0x75fa59);

}  // namespace

BaseDialog* ShowHandedOut(const HandedOutHero& given) {
    if (given.fragments) {
        return DialogManager::Show(DialogIndex::PopupShowCardHero,
                                   std::make_shared<PopupShowCardHeroParams>(*given.fragments));
    }
    // isRankup keeps its default of false, so the title is the one for an unlocked hero.
    return DialogManager::Show(DialogIndex::PopupUnlock, std::make_shared<PopupUnlockParams>(given.hero));
}

VQ_COMPONENT(PopupUnlock);

void PopupUnlock::describe(Schema<PopupUnlock>& schema) {
    schema.Base<BaseDialog>();
    VQ_FIELDS(stage, skeletonFx, anim_showinfo, btnBack, txtName, txtDmg, txtHp, txtKI, txtSpeed, txtRank, txtLevel,
              imgRank);
    VQ_HANDLERS(OnBack);
}

void PopupUnlock::Setup(std::shared_ptr<DialogParams> params) {
    const auto celebration = ParamsAs<PopupUnlockParams>(params);
    // Leaves before the fields and the subscriptions are touched.
    if (!celebration) return DialogManager::Hide(this);
    ID = celebration->ID;
    isRankup = celebration->isRankup;
    // Cleared for each showing, so that the next WalkIn plays the celebration from its start.
    hasBegun = false;
    skeletonFx->onEvent.Subscribe(this, &PopupUnlock::OnEventFxUpgrade);
    skeletonFx->onComplete.Subscribe(this, &PopupUnlock::OnComplete);
}

void PopupUnlock::WalkIn() {
    BaseDialog::WalkIn();
    // The exchange sets the flag and answers its old value: the first WalkIn after Setup goes on,
    // and a later one stops here instead of replaying the effect.
    if (std::exchange(hasBegun, true)) return;
    const HeroDataRecord& hero = ConfigDataManager::Hero(ID);
    txtName->SetText(Localize(isRankup ? "Other.EvolveFor" : "Other.YouUnlock") + " " + ToUpper(hero.ShownName()));
    ShowStats(hero);
    stage->Show(ID);

    isSkipDevice = true;
    SetActive(btnBack, false);
    AudioManager::I().PlaySound(MenuSoundIndex::UNLOCK);
    // The stats are put away before the effect starts, since an event of the effect brings them in
    // again.
    anim_showinfo->Play("Hide");
    skeletonFx->Play("uprank");
    skeletonFx->Queue("end");
}

// Reads level and rank from the hero's record, so a rank-up must be stored there before this runs.
void PopupUnlock::ShowStats(const HeroDataRecord& hero) const {
    const HeroStats stats = HeroStats::At(CharacterInfo::OfHero(ID), hero.getLevel());
    txtDmg->SetText(ToText(stats.damage));
    txtHp->SetText(ToText(stats.hp));
    txtSpeed->SetText(ToText(stats.speed));
    txtKI->SetText(ToText(hero.GetKI_RankCurrent()));
    txtLevel->SetText(LevelText(hero.getLevel(), hero.getMaxLevel_RankCurrent()));
    txtRank->SetText(RankText("Heroes.Rank", hero.getRank(), kGradeColor));
    imgRank->sprite = GameManager::spriteRanks(hero.getRank());
}

// The event's name is ignored: whichever event the effect raises makes the hero cheer and reveals
// the stats.
void PopupUnlock::OnEventFxUpgrade(const std::string&) {
    stage->Cheer();
    anim_showinfo->Play("Show");
}

void PopupUnlock::OnComplete(const std::string& clip) {
    // A report for a clip other than the queued "end" is passed over, or the dialog could be
    // closed halfway through the effect.
    if (clip != "end") return;
    SetActive(btnBack, true);
    isSkipDevice = false;
}

void PopupUnlock::OnBack() {
    if (!isSkipDevice) Close();
}

}  // namespace vq
