#pragma once

#include "shell/common/Reward.h"
#include "shell/views/View.h"
#include "shop/wheel/WheelSelection.h"

namespace vq {

class Button;
class ClipPlayer;
class CountdownLabel;
class FeaturedHero;
class Image;
class PrizeWheel;
class Text;

/// The fortune wheel's screen. While the wheel turns, nothing else can be started and the screen cannot be left.
class CasinoView : public View, public WheelSelection {
public:
    static void describe(Schema<CasinoView>& schema);

    /// The spin for coins.
    void FreeSpin();
    /// The day's free spin.
    void FreeSpin2();
    void AdsSpin();
    /// Ten draws, shown as cards.
    void SpinByGem();
    /// Trades tickets for the featured hero.
    void UnlockFeatured();

    void Setup(std::shared_ptr<ViewParams> params) override;
    bool PreWalkIn() override;
    void WalkedOut() override;
    void OnBack() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { UpdateUI(); }

private:
    bool IsBusy() const;
    void RequestSpin();
    void OnAdsEnd(bool isRewarded);
    void ShowTicketsWon(int tickets);
    void ShowSegments();
    void UpdateUI();
    void CheckFeatured();

    Ref<PrizeWheel> wheel;
    Refs<Image> imgRewards;
    Refs<Text> txtRewards;
    Ref<Object> wheelGroup;
    Vec2 placeWithoutHero;
    Ref<FeaturedHero> featured;
    Refs<Button> spinButtons;  ///< Grey while their handlers refuse.
    Ref<Object> objBusy;       ///< Covers the currency bar, whose shop has ways off this screen.
    Ref<Text> txtCoinSpin;
    Ref<Text> txtGemSpin;
    Ref<Image> imgVideo;
    Ref<Object> objVideoReady;
    Ref<CountdownLabel> videoWait;
    Ref<Text> txtRemaining;
    Ref<Object> objFree;
    Ref<CountdownLabel> freeWait;
    Ref<ClipPlayer> ticketsWon;
    Ref<Text> txtTicketsWon;

    int CoinSpin = 0;
    bool isWatching = false;
};

}  // namespace vq
