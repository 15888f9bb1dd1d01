#pragma once

#include "match/results/ResultPopup.h"
#include "shell/common/Reward.h"

namespace vq {

class RewardCard;
class Text;

/// The result of a won 3v3 boss fight: a spin ticket for the first clear, later sometimes gems, and coins for a video.
class PopupWin3vs3 : public ResultPopup {
public:
    static void describe(Schema<PopupWin3vs3>& schema);

    void Show();

    void OnGetCoin();
    void OnNothank();
    void OnHome();
    void OnReplay() { OfferReplay3vs3(); }

private:
    /// Owes a reward, shows it on its card, and lets it fly from there a moment later.
    void Give(RewardCard& card, const Reward& reward);

    Ref<RewardCard> objTicket, objGem, objCoin;
    Ref<Object> objEmpty;  ///< Stands in until there is a reward.
    Ref<Text> txtGetCoin;
    Ref<Object> objGetCoin;
    Ref<Object> objNothank;
    Ref<Object> objGroupButton;
    TimerHandle offerNoThanks;
    int _coin = 0;
};

}  // namespace vq
