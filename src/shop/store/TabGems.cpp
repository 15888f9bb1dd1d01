/*
 * Shows the gem packs and the free video, and hands out their gems. Offer picks a pack's normal or
 * doubled variant from a stored flag, and both the display and the purchase go through it, so they
 * agree on the amount. The packs are redrawn on opening and after a purchase, while Update follows
 * the timers of the free video and the sale.
 */
#include "shop/store/TabGems.h"

#include "data/match/GameManager.h"
#include "data/time/CurrentUser.h"
#include "platform/scene/Schema.h"
#include "platform/storage/Preferences.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "shell/audio/AudioManager.h"
#include "shop/rewards/RewardDialogParams.h"
#include "shop/store/Purchases.h"

namespace vq {
namespace {

constexpr int kGemsPerVideo = 50;

}  // namespace

VQ_COMPONENT(TabGems);

void GemOffer::describe(Schema<GemOffer>& schema) {
    VQ_FIELDS(gems, bonus, sale, background);
}

void GemPack::describe(Schema<GemPack>& schema) {
    VQ_FIELDS(normal, doubled);
}

void TabGems::describe(Schema<TabGems>& schema) {
    schema.Base<CurrencyPage>();
    VQ_FIELDS(pack, btnGemPack1, btnGemPack2, btnGemPack3, btnGemPack4, btnGemPack5, btnFreeGemVideo, imgButton,
              txtValue, txtValueBonus, objSale0, saleRibbons, txtSaleInfor, objgirl_default, objgirl_x2, txtTimerX2);
    VQ_HANDLERS(OnGemPack, OnFreeGemVideo);
}

const GemOffer& TabGems::Offer(int idPack) const {
    const bool isDoubled = Prefs().GetInt(GameManager::DoubledGemsKey(idPack)) == 1;
    return isDoubled ? pack.at(idPack).doubled : pack.at(idPack).normal;
}

void TabGems::OnEnable() {
    ShowPacks();
    Update();
}

void TabGems::ShowPacks() {
    SetActive(objSale0, Prefs().GetInt(GameManager::DoubledGemsKey(0)) == 1);
    // The lists run in parallel by pack index, so pack and the text and ribbon lists need at least
    // as many entries as imgButton.
    for (int i = 0; i < Count(imgButton); ++i) {
        const GemOffer& offer = Offer(i);
        imgButton[i]->sprite = offer.background;
        // The total already contains the bonus, so the two are shown apart: 150 gems with a bonus
        // of 50 read "100" and "+50". With a bonus of 0 the second text is hidden.
        txtValue[i]->SetText(ToText(offer.gems - offer.bonus));
        txtValueBonus[i]->SetText(Format("+{0}", offer.bonus));
        SetActive(txtValueBonus[i], offer.bonus > 0);
        saleRibbons[i]->SetActive(!offer.sale.empty());
        if (!offer.sale.empty()) txtSaleInfor[i]->SetKey(offer.sale);
    }
}

void TabGems::Update() {
    const CurrentUser& user = CurrentUser::main();
    ShowFreeVideo(user._freeGemVideoSchedule, Localize("Chest.Collect"));
    const bool isSale = user._X2SuperSaleSchedule.IsCountDown();
    objgirl_default->SetActive(!isSale);
    objgirl_x2->SetActive(isSale);
    if (isSale) txtTimerX2->SetText(user._X2SuperSaleSchedule.GetTimer());
}

void TabGems::OnGemPack(int idPack) {
    AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
    CountOffer();
    // The offer has to be read before the flag is cleared, or a doubled pack would pay its normal
    // amount. ShowPacks then redraws the pack without its doubling.
    ShowReward(GemDialogParams(Offer(idPack).gems, "TabGems", false));
    Prefs().SetInt(GameManager::DoubledGemsKey(idPack), 0);
    ShowPacks();
}

void TabGems::OnFreeGemVideo() {
    AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
    CountdownTask& wait = CurrentUser::main()._freeGemVideoSchedule;
    if (!wait.IsCountDown()) PlayFreeVideo("IAPGem", wait, GemDialogParams(kGemsPerVideo, "TabGems_Free"));
}

}  // namespace vq
