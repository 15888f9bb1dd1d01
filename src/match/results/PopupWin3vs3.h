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

    /// In the step of the last blow: draws the reward, owes it and marks the map completed.
    void Earn();
    /// Shows what the win earned, and lets it fly.
    void Show();

    void OnGetCoin();
    void OnNothank();
    void OnHome();
    void OnReplay() { OfferReplay3vs3(); }

private:
    /// Shows owed goods on their card, and lets them fly from there a moment later.
    void Land(RewardCard& card, std::shared_ptr<Owed> goods);

    Ref<RewardCard> objTicket, objGem, objCoin;
    Ref<Object> objEmpty;  ///< Stands in until there is a reward.
    Ref<Text> txtGetCoin;
    Ref<Object> objGetCoin;
    Ref<Object> objNothank;
    Ref<Object> objGroupButton;
    std::shared_ptr<Owed> won = std::make_shared<Owed>();  ///< The ticket or the gems, as held.
    bool isTicket = false;
    TimerHandle offerNoThanks;
    int _coin = 0;
};

}  // namespace vq
