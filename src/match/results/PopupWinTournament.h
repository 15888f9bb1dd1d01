#pragma once

#include "match/results/ResultPopup.h"
#include "shell/common/Owed.h"

namespace vq {

class Text;

/// The result of a won tournament round: its coins at once, and as many again for a video. The dialog host keeps it.
class PopupWinTournament : public ResultPopup {
public:
    static void describe(Schema<PopupWinTournament>& schema);

    /// In the step that settles a won round: owes its coins.
    static Owed Earn();
    /// Shows the round's coins, which `Earn` owed, and lets them fly.
    void Show(const Owed& round);

    void OnX2();
    void OnNext();

private:
    void Land(const Owed& coins);
    void Double();

    Ref<Text> txtCoinReward;
    Ref<Object> imgCoin;  ///< Where the coins fly from.
    Ref<Object> objX2, objNOThank, objNext;
    int coinReward = 0;  ///< Paid so far.
};

}  // namespace vq
