/*
 * Shows what a shop chest costs at the moment and opens it. `Update` redraws the panels from the
 * cool-down and the key count, which the derived tab supplies. The free, key and gem openings all
 * meet in `Open`, which deals the bundle and hands it to the reward popup.
 */
#include "shop/chests/ChestTab.h"

#include "data/player/DataManager.h"
#include "data/time/CountdownTask.h"
#include "platform/scene/Schema.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "platform/ui/ClipPlayer.h"
#include "shell/audio/AudioManager.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/services/FirebaseAnalyticsManager.h"
#include "shop/store/PopupIAP.h"

namespace vq {

VQ_COMPONENT(ChestTab);

void ChestTab::describe(Schema<ChestTab>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(iapView, skeletonGraphic, look, objFree, objFreeNokey, objFreeHaskey, objNokey, objHasKey,
              txtTimeSchedule, txtKey, txtKey2, txtKeyFree2);
}

void ChestTab::OnEnable() {
    PlayAndRest("START");
    // Called at once, so that the tab does not appear with the panels of its last visit.
    Update();
}

bool ChestTab::ShowsFreePanel() const {
    return !CoolDown().IsCountDown();
}

void ChestTab::Update() {
    const bool isFree = ShowsFreePanel();
    const int keys = Keys();
    objFree->SetActive(isFree);
    objFreeNokey->SetActive(keys <= 0);
    objFreeHaskey->SetActive(keys > 0);
    objNokey->SetActive(!isFree && keys <= 0);
    objHasKey->SetActive(!isFree && keys > 0);

    for (const Ref<Text>& text : txtKey) text->SetText(Format("{0}/1", keys));
    txtKey2->SetText(ToText(keys));
    // The free opening counts as one more key. The sum is made in `long long`, so the largest
    // `int` does not overflow.
    txtKeyFree2->SetText(Format("{0}", keys + 1LL));
    // Asks the cool-down itself, since a derived tab may override `ShowsFreePanel`.
    const bool isWaiting = CoolDown().IsCountDown();
    txtTimeSchedule->SetText(
        ToUpper(isWaiting ? Localize("Chest.GetForFree", " " + CoolDown().GetTimer()) : Localize("Chest.Ready")));
}

void ChestTab::OpenFree() {
    Open(kind.price.bundle);
    CoolDown().OnResetTimer();
}

bool ChestTab::OpenWithKey() {
    // Without a key, the player is taken to the packs page and nothing is spent.
    if (Keys() <= 0) {
        iapView->GoTo(ShopPanel::PACKS);
        return false;
    }
    SpendKey(kind.price.source);
    Open(kind.price.bundle);
    return true;
}

void ChestTab::OpenWithGems(const GemPrice& price) {
    DataManager& player = DataManager::I();
    // The exact price is enough: at 100 gems, a player with 100 opens the chest and one with 99 is
    // taken to the gems page.
    if (player.diamond() < price.gems) return iapView->GoTo(ShopPanel::GEMS);
    player.SpendDiamond(price.gems, price.source);
    Open(price.bundle);
    FirebaseAnalyticsManager::I().spend_virtual_currency(kind.keyItem, ToText(price.chests), "", price.source);
}

void ChestTab::Open(Bundle bundle) {
    DataManager::I().UpdateDailyMission(kind.mission, 1);
    PlayAndRest("OPEN");
    AudioManager::I().PlaySound(MenuSoundIndex::OPEN_CARD);
    RewardParams cards;
    // `bundle` points to a member function of `RewardParams`, which fills `cards` with the
    // contents of this chest.
    std::invoke(bundle, cards);
    // Owed with the price, in this step: the popup only turns them.
    DialogManager::Show(DialogIndex::PopupShowReward, cards.Deal(look));
}

void ChestTab::PlayAndRest(std::string clip) {
    skeletonGraphic->Play(std::move(clip));
    // Rests shut only while the cool-down runs and no key is held; gems make no difference.
    skeletonGraphic->Queue(CoolDown().IsCountDown() && Keys() <= 0 ? "IDLE" : "IDLE_OPEN");
}

}  // namespace vq
