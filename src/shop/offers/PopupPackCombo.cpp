/*
 * A purchase settles everything in OnBuy before anything is shown: the count, the taken mark, the
 * heroes and the owed goods. What remains is a queue that ShowNext drains one dialog at a time,
 * since the close of each dialog calls it again. Hero celebrations come first, then one pack
 * dialog for the other goods, and last the parent PopupCombo is told. OnShow and OnBuy both read
 * the contents through Goods, so the cards show what the purchase owes.
 */
#include "shop/offers/PopupPackCombo.h"

#include "data/match/GameManager.h"
#include "data/tables/ConfigDataManager.h"
#include "heroes/HeroGrowth.h"
#include "heroes/ranks/PopupUnlock.h"
#include "menus/widgets/HeroUIManager.h"
#include "platform/scene/Schema.h"
#include "platform/storage/Preferences.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "shell/audio/AudioManager.h"
#include "shell/common/RewardCard.h"
#include "shell/dialogs/DialogManager.h"
#include "shop/offers/PopupCombo.h"
#include "shop/store/Purchases.h"

namespace vq {
namespace {

constexpr const char* kSource = "PackCombo";

}  // namespace

VQ_COMPONENT(PopupPackCombo);

void PopupPackCombo::describe(Schema<PopupPackCombo>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(id, idItem, coin, gem, id_scroll, value_scroll, isStarterPack, btnBuy, contents, figures, txtNames);
    VQ_HANDLERS(OnBuy);
}

bool PopupPackCombo::IsTaken(int pack) {
    return Prefs().GetInt(GameManager::ComboPackKey(pack)) != 0;
}

BuyPackDialogParams PopupPackCombo::Goods() const {
    // The first match wins: the starter flag goes before the id, and a page with any id_scroll
    // gives stones and leaves its coin and gem unused.
    if (isStarterPack) return BuyPackDialogParams::OnGetStarterPack(kSource);
    if (id == kSpinPack) return BuyPackDialogParams::OnGetPack10(kSource);
    if (!id_scroll.empty()) return BuyPackDialogParams::OnGetValueScroll(kSource, id_scroll, value_scroll);
    return BuyPackDialogParams::OnGetValue(kSource, gem, coin);
}

void PopupPackCombo::OnShow() {
    object().SetActive(true);
    RewardCard::ShowAll(contents, Goods().listData);
    for (int i = 0; i < Count(idItem); ++i) {
        figures.at(i)->OnShow(idItem[i]);
        txtNames.at(i)->SetText(ConfigDataManager::Hero(idItem[i]).ShownName());
    }
}

void PopupPackCombo::OnBuy() {
    // The mark is set below before any dialog opens, so a second press during the celebrations
    // ends here.
    if (IsTaken(id)) return;
    AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
    CountOffer();
    Prefs().SetInt(GameManager::ComboPackKey(id), 1);
    std::vector<Owed> goods = Goods().Owe();
    if (isStarterPack) {
        DialogManager::Hide();
        ShowPack(std::move(goods));
        return;
    }
    // As the celebrations would, one after another: the last new hero is the one that the player then plays.
    heroesToShow.clear();
    for (const int hero : idItem) {
        heroesToShow.push_back(HandOut(hero));
        if (heroesToShow.back().fragments) goodsToShow.Hold(*heroesToShow.back().fragments);
    }
    // Held after all the fragments, so that TakeFirst in ShowNext meets those first. With two
    // owned heroes the hold reads: first hero's fragments, second hero's, then these goods.
    goodsToShow.Hold(goods);
    ShowNext();
}

void PopupPackCombo::ShowNext() {
    if (!heroesToShow.empty()) {
        // Copied out, because the erase invalidates references into the vector.
        HandedOutHero next = heroesToShow.front();
        heroesToShow.erase(heroesToShow.begin());
        // An owned hero's fragments are the oldest that the pack still holds: they go to their card.
        if (next.fragments) next.fragments = goodsToShow.TakeFirst();
        ContinueAfter(ShowHandedOut(next));
    } else if (!goodsToShow.IsEmpty()) {
        ContinueAfter(ShowPack(goodsToShow.TakeAll()));
    } else {
        object().FindInParents<PopupCombo>()->OnPurchased();
    }
}

void PopupPackCombo::ContinueAfter(BaseDialog* dialog) {
    // The delay of 0 lets the closing dialog finish before the next one opens. Without a dialog
    // the chain stops here, and whatever is still held waits for OnDisable.
    if (dialog) dialog->onClose.SubscribeOnce(this, [this] { After(0, [this] { ShowNext(); }); });
}

}  // namespace vq
