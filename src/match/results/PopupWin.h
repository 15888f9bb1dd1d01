#pragma once

#include <memory>

#include "data/GameConfig.h"
#include "match/results/ResultPopup.h"
#include "match/results/WinPrize.h"

namespace vq {

class Button;
class ClipPlayer;
class DealtCards;
class Image;
class RewardCard;
class StarRewardBar;
class Text;
class TutorialView1;

/// The result of a won campaign fight. It moves the campaign on, pays the prize, fills the star bar and then shows
/// the ways onward (PopupWinRoutes.cpp). Switching it off commits the win.
///
/// The prize is owed in the step of the last blow, as a refusal of the video would pay it, and the new stars go onto
/// the star bar in that step with any bundle that they fill; what the popup shows afterwards only pays that off, so a
/// game killed at any moment keeps all of it. After a lucky pick the stars wait for it, so that its fragments count
/// when the bundle is drawn; a game stopped in between leaves them to the main menu's commit of the pending win.
class PopupWin : public ResultPopup {
public:
    static void describe(Schema<PopupWin>& schema);

    /// In the step that records a campaign win: draws the prize and owes it, and puts the new stars on the bar unless
    /// a lucky pick comes first.
    void Earn(bool isLuckyPickFirst = false);
    void Show();

    void OnX2();
    void OnNoThank();
    /// Fired by the clip "ShowStarReward".
    void OnEventUpStarReward();

    void OnHome();
    void OnReplay();
    void OnNext();
    void OnUpgrade();

    void OnDisable() override {
        ResultPopup::OnDisable();
        Claim();
    }

private:
    void PutStarsOnBar();
    /// The bundle of a bar that an earlier fight left full.
    std::shared_ptr<DealtCards> OpenLeftBundle();
    void AdvanceCampaign();
    void FinishTutorial();
    void ShowStars();
    void ShowReward();
    void Multiply();
    Sequence CheckFreeCard();
    void RevealCard();
    Sequence IEUpStarReward();
    void StartGuides();
    void AskOrOffer();
    /// Commits the win.
    void Claim();

    Ref<ClipPlayer> anim;  ///< Has the clips "Reward", "ShowStarReward" and "End".
    Ref<Text> txtLevel;
    Refs<Image> imgStarsWin;
    Refs<Object> objStarsEarned;  ///< For each star, what shines behind it.
    Refs<Image> imgConditions;
    Ref<Text> txtCoinReward, txtGemReward;
    Ref<Object> imgCoin, imgGem;  ///< Where the coins and the gems fly from.
    Ref<Object> objGemReward;
    Ref<RewardCard> objHeroReward;
    Ref<StarRewardBar> starBar;
    Ref<Button> btnX2, btnNoThank;
    Ref<Object> objx2Button, objUpgrade;
    Ref<Text> txtNext;   ///< The multiplier.
    Ref<Text> txtXCoin;  ///< The coins that it gives.
    Ref<Object> objIconVideo;
    Ref<Object> objUpgradeHeroNote;
    Ref<TutorialView1> tutorialView, tutorialGamePlay, tutorialTalent;

    CampaignPlace won;
    int dif = 0;
    StarFlags isStars{};
    StarsOnBar onBar;
    WinPrize prize;  ///< As drawn; a video adds to the coins as they are owed.
    /// The prize as it is owed, held in `held`: what the popup shows, adds to, lands and pays as it switches off.
    std::shared_ptr<Owed> coins = std::make_shared<Owed>(), gems = std::make_shared<Owed>(),
                          card = std::make_shared<Owed>();
    bool isEarned = false;
    bool isOnBar = false;
    bool isTutorial = false;
    bool isFirstWin = false;
    bool isShown = false;
    bool hasChosen = false;
};

}  // namespace vq
