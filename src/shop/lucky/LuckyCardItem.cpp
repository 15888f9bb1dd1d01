#include "shop/lucky/LuckyCardItem.h"

#include "heroes/cards/PopupShowCardHeroParams.h"
#include "platform/scene/Schema.h"
#include "platform/ui/Button.h"
#include "shell/audio/AudioManager.h"
#include "shell/common/FragmentBar.h"
#include "shell/dialogs/BaseDialog.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/services/AdsManager.h"
#include "shop/cards/PrizeFace.h"
#include "shop/rewards/RewardDialogParams.h"

namespace vq {

VQ_COMPONENT(LuckyCardItem);

void LuckyCardItem::describe(Schema<LuckyCardItem>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(face, btnFree, btnVideoAds, objBest, objLock, objTick);
    VQ_HANDLERS(OnTap);
}

void LuckyCardItem::Deal(const Reward& dealt) {
    prize = dealt;
    face->Show(prize);
    SetActive(face->progress, false);
    objBest->SetActive(prize.kind == CurrencyType::FRAGMENT);
    SetState(state);
}

void LuckyCardItem::SetState(STATE next) {
    state = next;
    SetActive(btnFree, state == STATE::FREE);
    SetActive(btnVideoAds, state == STATE::LOCKED_VIDEO);
    objLock->SetActive(state == STATE::UNLOCKED || state == STATE::UNLOCKED_2);
    objTick->SetActive(state == STATE::UNLOCKED);
}

void LuckyCardItem::OnTap() {
    if (state == STATE::FREE) return Open();
    if (state != STATE::LOCKED_VIDEO) return;
    const auto onClosed = [this](bool isRewarded) {
        if (isRewarded) Open();
    };
    AdsManager::I().ShowRewardBasedVideo("Lucky_Card", {this, onClosed});
}

void LuckyCardItem::Open() {
    if (prize.kind == CurrencyType::FRAGMENT) {
        const auto params = std::make_shared<PopupShowCardHeroParams>(prize.id, prize.amount, false);
        if (BaseDialog* reveal = DialogManager::Show(DialogIndex::PopupShowCardHero, params)) {
            reveal->onClose.Clear();
            reveal->onClose.SubscribeOnce(this, &LuckyCardItem::OnOpened);
        }
        return;
    }
    AudioManager::I().PlaySound(MenuSoundIndex::OPEN_CARD_FREE);
    ShowReward(prize, "LuckyCard", false);
    OnOpened();
}

void LuckyCardItem::OnOpened() {
    SetState(STATE::UNLOCKED);
    onOpened();
}

}  // namespace vq
