#pragma once

#include "platform/scene/Component.h"
#include "shell/common/Reward.h"

namespace vq {

class Image;
class Text;

/// A gift for one video or for several, with a daily cap of videos.
class FreeGiftItem : public Component {
public:
    static void describe(Schema<FreeGiftItem>& schema);

    /// Coins grow with the chapter reached.
    int Value() const;
    void OnShow();
    void OnShowReward();

private:
    bool IsSpent() const;
    void OnVideoEnded(bool rewarded);

    int index = 0;  ///< Picks its pair of counters: all its videos, and today's.
    CurrencyType currencyItem = CurrencyType::ZENIE;
    int _Value = 0;
    int max_value_daily = 0;
    int cost = 1;              ///< Videos for the reward.
    bool isSaveValue = false;  ///< It stops once it has paid, until the daily reset clears its count.

    Ref<Text> txtValue;
    Ref<Text> txtRemaining;
    Ref<Text> txtProgress;
    Ref<Image> imgProgress;
    Refs<Image> greyWhenSpent;
    Refs<Object> objAnim;
};

}  // namespace vq
