/*
 * Fills a strip with one slot for each rank that a hero can reach, and slides it so that one slot
 * stands in focus. Setup picks the hero, counts the slots in use and notes where an owned hero
 * starts; WalkIn then goes to that slot through OnGoTo, which the paging buttons also reach by way
 * of Page. OnGoTo keeps the arrows, the strip's position and the size of the slots in step with
 * index_start. It relies on totalRank, so Setup has to run first.
 */
#include "heroes/ranks/InforRankDialog.h"

#include "data/match/GradeArt.h"
#include "data/tables/ConfigDataManager.h"
#include "heroes/HeroDisplay.h"
#include "heroes/ranks/RankParams.h"
#include "menus/widgets/HeroUIManager.h"
#include "platform/scene/Schema.h"
#include "platform/text/Format.h"
#include "platform/text/Text.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "shell/Params.h"
#include "shell/audio/AudioManager.h"
#include "shell/common/Navigation.h"
#include "shell/dialogs/DialogManager.h"

namespace vq {

namespace {

constexpr int kLevelsPerRank = 10;
constexpr float kPageSeconds = 0.5f;
constexpr float kSideScale = 0.9f;
constexpr float kFocusedHeroScale = 1.2f;
constexpr float kFocusedBadgeScale = 1.1f;
constexpr float kFocusedBadgeRise = 20;

}  // namespace

void InforRankDialog::HeroData::describe(Schema<HeroData>& schema) {
    VQ_FIELDS(heroUI, imgLock, imgrank, objMe, objRank);
}

void InforRankDialog::HeroData::OnShowHero(int hero, ERank grade, int rankUps, bool isLocked) const {
    SetActive(objMe, true);
    SetActive(objRank, true);
    SetActive(imgLock, isLocked);
    heroUI->OnShowRank(hero, rankUps);
    imgrank->sprite = GradeArt::spriteRanks(grade);
}

void InforRankDialog::HeroData::OnDiableHero() const {
    SetActive(objMe, false);
    SetActive(objRank, false);
}

// Tweens in both directions: a slot that loses the focus shrinks to 0.9 and its badge sinks back
// to 0.
void InforRankDialog::HeroData::Focus(bool isFocused) const {
    tween::Scale(*objMe, isFocused ? kFocusedHeroScale : kSideScale, kPageSeconds);
    tween::Scale(*objRank, isFocused ? kFocusedBadgeScale : kSideScale, kPageSeconds);
    tween::AnchorMove(imgrank->object(), {0, isFocused ? kFocusedBadgeRise : 0}, kPageSeconds);
}

VQ_COMPONENT(InforRankDialog);

void InforRankDialog::describe(Schema<InforRankDialog>& schema) {
    schema.Base<BaseDialog>();
    VQ_FIELDS(heroes, pos, rectTf, elemental, btnNext, btnPrev, btnBack, txtName);
    VQ_HANDLERS(OnNext, OnPrev, OnBack);
}

void InforRankDialog::Setup(std::shared_ptr<DialogParams> params) {
    BaseDialog::Setup(params);
    if (const auto gallery = ParamsAs<InforRankParams>(params)) idHero = gallery->ID;
    const HeroDataRecord& hero = ConfigDataManager::Hero(idHero);
    txtName->SetText(ToUpper(hero.ShownName()));
    ShowElement(elemental, hero);
    // The division drops the remainder: a top level of 49 gives 50 / 10 = 5 slots, 45 gives 46 /
    // 10 = 4. The clamp keeps at least one slot and no more than the scene holds.
    totalRank = std::clamp((hero.MaxLevel_UpRank + 1) / kLevelsPerRank, 1, Count(heroes));
    if (hero.getUnlocked()) index_start = hero.getRank_Upped();
    for (int i = 0; i < Count(heroes); ++i) {
        // Slot i stands for i rank-ups. After two of them slots 0 to 2 are open and 3 onwards
        // locked; a hero not yet unlocked has them all locked.
        const bool isLocked = !hero.getUnlocked() || hero.getRank_Upped() < i;
        i < totalRank ? heroes[i].OnShowHero(idHero, hero.ranks.at(i), i, isLocked) : heroes[i].OnDiableHero();
    }
}

void InforRankDialog::WalkIn() {
    BaseDialog::WalkIn();
    OnGoTo(index_start);
}

void InforRankDialog::OnGoTo(int index) {
    // Paging past an end stays on the last slot there. totalRank must be at least 1, or the upper
    // bound would fall below 0.
    index_start = std::clamp(index, 0, totalRank - 1);
    SetActive(btnPrev, index_start > 0);
    SetActive(btnNext, index_start < totalRank - 1);
    tween::AnchorMove(*rectTf, {pos.at(index_start), rectTf->at.y}, kPageSeconds);
    // All slots are told, not just the new one, so that the previous one shrinks while the strip
    // moves.
    for (int i = 0; i < Count(heroes); ++i) heroes[i].Focus(i == index_start);
}

void InforRankDialog::Page(int step) {
    PlayClick();
    OnGoTo(index_start + step);
}

void InforRankDialog::OnBack() {
    BackOutOfDialog();
}

}  // namespace vq
