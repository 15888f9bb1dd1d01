/*
 * Plays the star bar as timed coroutines over counts and cards that the caller hands in. Collect
 * flies a star to the counter and redraws the bar only once it lands, a second after launch.
 * OpenBundle flies a chest to the centre, and its animation calls Reveal, which shows the popup.
 * The chest object links the two: OpenBundle waits for as long as it exists.
 */
#include "match/results/StarRewardBar.h"

#include "match/results/RewardParams.h"
#include "platform/scene/Schema.h"
#include "platform/text/Format.h"
#include "platform/text/Text.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "shell/audio/AudioManager.h"
#include "shell/dialogs/DialogManager.h"
#include "skills/interface/FxClaimStarReward.h"

namespace vq {

namespace {

constexpr float kBeat = 0.5f;
constexpr std::array kStarSounds{MenuSoundIndex::STAR_0, MenuSoundIndex::STAR_1, MenuSoundIndex::STAR_2};

}  // namespace

VQ_COMPONENT(StarRewardBar);

void StarRewardBar::describe(Schema<StarRewardBar>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(imgProgressStarReward, txtProgressStarReward, tfObjReward, tfEffects, objFxUpStarReward,
              objFxClaimStarReward);
}

void StarRewardBar::ShowStarReward(int stars) {
    // The cast keeps the division from truncating: 6 of 15 stars fill 0.4 of the bar, where
    // integers would give 0.
    imgProgressStarReward->fill = static_cast<float>(stars) / StarTally::starRequiteKey;
    txtProgressStarReward->SetText(Format("{0}/{1}", stars, StarTally::starRequiteKey));
}

Object& StarRewardBar::Launch(const Prefab& effect, Vec2 from) const {
    Object& flying = Instantiate(effect, tfEffects.Get());
    flying.SetPosition(from);
    // Starts at no size, so that the caller's scale tween makes it grow into view.
    flying.scale = {};
    return flying;
}

Sequence StarRewardBar::Collect(Vec2 from, int stars) {
    const Ref<Object> star = &Launch(objFxUpStarReward, from);
    tween::Scale(*star, 2, kBeat).SetEase(Ease::OutBack);
    co_await Seconds(kBeat);
    tween::Scale(*star, 0.3f, kBeat);
    tween::Move(*star, txtProgressStarReward->object().Position(), kBeat).SetEase(Ease::InBack);
    co_await Seconds(kBeat);
    star->Destroy();

    // Once every sound in the list has been used, countStar stops and further stars land silently.
    if (InRange(countStar, kStarSounds)) AudioManager::I().PlaySound(kStarSounds[countStar++]);
    ShowStarReward(stars);
    object().scale = {1.12f, 1.12f};
    tween::Scale(object(), 1, kBeat).SetEase(Ease::OutBounce);
}

Sequence StarRewardBar::OpenBundle(std::shared_ptr<DealtCards> cards) {
    const Ref<Object> chest = &Launch(objFxClaimStarReward, tfObjReward->Position());
    tween::Scale(*chest, 2, kBeat);
    tween::Move(*chest, object().Position(), 2 * kBeat).SetEase(Ease::OutBack);
    co_await Seconds(2 * kBeat);
    tween::Scale(*chest, 3, kBeat);
    tween::Move(*chest, tfEffects->Position(), kBeat).SetEase(Ease::OutBack);
    co_await Seconds(kBeat);
    // The capture shares ownership of the cards, which keeps them alive until the animation calls
    // back.
    chest->Get<FxClaimStarReward>().OnShowAnim({this, [this, chest, cards] { Reveal(chest, cards); }});
    while (chest) co_await NextFrame();
    ShowStarReward(0);
}

void StarRewardBar::Reveal(Ref<Object> chest, const std::shared_ptr<DealtCards>& cards) {
    AudioManager::I().PlaySound(MenuSoundIndex::OPEN_CARD);
    BaseDialog* reveal = DialogManager::Show(DialogIndex::PopupShowReward, cards);
    // Without a popup there is no close event, so the chest must go now or OpenBundle would wait
    // for ever.
    if (!reveal) return chest->Destroy();
    // Only hidden, because destroying it here would end OpenBundle's wait while the popup is still
    // open.
    chest->SetActive(false);
    reveal->onClose.SubscribeOnce(chest.Get(), [chest] { chest->Destroy(); });
}

}  // namespace vq
