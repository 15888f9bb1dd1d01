#pragma once

#include "platform/scene/Component.h"
#include "shell/common/Reward.h"

namespace vq {

class RewardCard;
class Text;

/// One of the day's online-time gifts, or the video twin of one.
class ItemOnlineReward : public Component {
public:
    enum class ItemState { COLLECTED, TIMER_COUNTDOWN, WAIT_COLLECT, WAIT_COUNTDOWN };

    static void describe(Schema<ItemOnlineReward>& schema);

    /// Coins and gems grow with the chapter reached.
    int Value() const;
    Reward Gift() const { return {currencyType, Value()}; }
    void OnShow(ItemState state);
    void OnUpdate();
    void OnCollect(int ID);
    void OnCollectVideo(int ID);

private:
    void ReleaseTwin(int ID);
    void MarkCollected();

    CurrencyType currencyType = CurrencyType::ZENIE;
    int baseValue = 0;
    Ref<RewardCard> card;
    Refs<Object> looks;  ///< By state.
    Refs<Text> txtTimers;
    ItemState itemState = ItemState::WAIT_COUNTDOWN;
};

}  // namespace vq
