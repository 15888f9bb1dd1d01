/*
 * Shows one chapter pack at a time beside the supply and remove-ads packs, and passes purchases
 * on. chapter_current is the point from which both searches for a neighbouring offered chapter
 * start, so the arrows, the opening page and the step after a purchase all depend on it.
 * ShowChapter sets it and redraws that part; ShowOtherPacks redraws the other two packs from what
 * has been taken.
 */
#include "shop/store/TabPacks.h"

#include "data/player/DataManager.h"
#include "platform/scene/Schema.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "shell/audio/AudioManager.h"
#include "shell/common/RewardCard.h"
#include "shell/services/FirebaseRemote.h"
#include "shop/rewards/BuyPackDialogParams.h"
#include "shop/store/Purchases.h"

namespace vq {
namespace {

constexpr const char* kSource = "TabPacks";

}  // namespace

VQ_COMPONENT(TabPacks);

void TabPacks::describe(Schema<TabPacks>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(objChapters, btnPackKey, txtTileChappter, chapterContents, objNoChapter, btnLeft, btnRight, btnPackGem,
              txtTitlePackGem, supplyContents, imgBlockPackGem, btnPackRemoveAds, removeAdsContents,
              imgBlockPackRemoveAds);
    VQ_HANDLERS(OnBuyPackKey, OnBuyPackGem, OnBuyPackRemoveAds, OnNext, OnPrevious);
}

void TabPacks::OnEnable() {
    for (int i = 0; i < Count(txtTileChappter); ++i)
        txtTileChappter[i]->SetText(ToUpper(Localize("Pack.Chapter", i + 1)));
    // Starting at -1 makes the search in OnNext begin at chapter 0, so the page opens on the first
    // offered chapter. If there is none, the fallback is -1 again and the empty page appears.
    chapter_current = kNoChapter;
    OnNext();
    ShowOtherPacks();
}

bool TabPacks::IsOffered(int chapter) const {
    // The test switch lifts only the need to have reached the chapter; a pack already taken stays
    // out either way.
    return !IsChapterPackTaken(chapter) &&
           (DataManager::I().MapCurrent() >= chapter || FirebaseRemote::I().isTest_IAP());
}

std::optional<int> TabPacks::NextOffered() const {
    for (int chapter = chapter_current + 1; chapter < Count(objChapters); ++chapter) {
        if (IsOffered(chapter)) return chapter;
    }
    return std::nullopt;
}

std::optional<int> TabPacks::PreviousOffered() const {
    for (int chapter = chapter_current - 1; chapter >= 0; --chapter) {
        if (IsOffered(chapter)) return chapter;
    }
    return std::nullopt;
}

void TabPacks::ShowChapter(int chapter) {
    // Must come first, because the two searches below that decide on the arrows start from this
    // value.
    chapter_current = chapter;
    const bool hasPack = chapter != kNoChapter;
    ShowOnly(objChapters, chapter);
    objNoChapter->SetActive(!hasPack);
    SetActive(btnLeft, PreviousOffered().has_value());
    SetActive(btnRight, NextOffered().has_value());
    // The cards are hidden up front, since without a pack nothing below fills them and the last
    // chapter's cards would stay.
    SetActive(chapterContents, false);
    if (hasPack) RewardCard::ShowAll(chapterContents, BuyPackDialogParams::OnGetPackKey(kSource, chapter).listData);
}

void TabPacks::ShowOtherPacks() {
    // The number of packs taken is also the index of the next one: after two purchases, step 2
    // selects the third pack.
    const int step = SupplyPacksTaken();
    txtTitlePackGem->SetText(SupplyPackTitle());
    RewardCard::ShowAll(supplyContents, BuyPackDialogParams::OnGetPackGem(kSource, step).listData);
    imgBlockPackGem->SetActive(step >= kSupplyPacks);
    RewardCard::ShowAll(removeAdsContents, BuyPackDialogParams::OnGetPackRemoveAds(kSource).listData);
    imgBlockPackRemoveAds->SetActive(IsRemoveAdsTaken());
}

void TabPacks::OnBuyPackKey(int chapter) {
    AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
    TakeChapterPack(chapter, kSource);
    // Prefers a later chapter, then an earlier one, then the empty page. With chapters 0 and 2 on
    // offer, buying 2 while it is shown leads back to 0.
    ShowChapter(NextOffered().value_or(PreviousOffered().value_or(kNoChapter)));
}

void TabPacks::OnBuyPackGem() {
    AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
    if (SupplyPacksTaken() >= kSupplyPacks) return;
    TakeSupplyPack(kSource);
    ShowOtherPacks();
}

void TabPacks::OnBuyPackRemoveAds() {
    if (IsRemoveAdsTaken()) return;
    AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
    TakeRemoveAdsPack(kSource);
    ShowOtherPacks();
}

}  // namespace vq
