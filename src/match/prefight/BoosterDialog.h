#pragma once

#include "match/prefight/PreFightDialog.h"
#include "match/results/CampaignWin.h"

namespace vq {

class Image;

/// Stands before every one-against-one fight: it shows what is to be won, takes the entry fee and starts the fight.
class BoosterDialog : public PreFightDialog {
public:
    static void describe(Schema<BoosterDialog>& schema);

    void WalkIn() override;
    void OnNext() override;

private:
    bool Accepts(const DialogParams& params) const override;
    const BoosterDialogParams* Route() const { return static_cast<const BoosterDialogParams*>(_params.get()); }
    /// The next button after a chapter's last level leads to the chapter screen, not to a fight.
    bool LeadsToWorldMap() const;
    CampaignPlace LevelToFight() const;
    int EnergyFee() const;
    void PreviewLevel(CampaignPlace place);
    void PreviewRound();
    bool TakeFee() const;
    void FollowRoute(const BoosterDialogParams& route);

    int LifeSpend = 0;
    Ref<Text> txtLifeSpend;
    Ref<Object> objFee, objTickets, objNoFee;  ///< On the play button, one at a time.
    Ref<Text> txtPlay;
    Refs<Object> objStoryMode;  ///< The star conditions and the rewards.
    Ref<Object> objRewardCoin, objRewardGem, objRewardHero;
    Ref<Text> txtRewardCoin, txtRewardGem, txtRewardHero;
    Refs<Object> objTournament;
    Ref<Image> imgHero;
    Ref<Image> imgRival;
    Ref<Text> txtTickets;
};

}  // namespace vq
