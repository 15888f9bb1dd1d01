#pragma once

#include "match/results/ResultPopup.h"

namespace vq {

class Text;

/// The result of a won tournament round: its coins at once, and as many again for a video. The dialog host keeps it.
class PopupWinTournament : public ResultPopup {
public:
    static void describe(Schema<PopupWinTournament>& schema);

    /// After the round has been settled.
    void Show();

    void OnX2();
    void OnNext();

private:
    void PayRound();
    void Double();

    Ref<Text> txtCoinReward;
    Ref<Object> imgCoin;  ///< Where the coins fly from.
    Ref<Object> objX2, objNOThank, objNext;
    int coinReward = 0;  ///< Paid so far.
};

}  // namespace vq
