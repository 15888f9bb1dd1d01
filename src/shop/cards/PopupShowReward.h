#pragma once

#include "match/results/RewardParams.h"
#include "shell/dialogs/BaseDialog.h"

namespace vq {

class Button;
class CardItem;
class CardItem2;
class Image;
class Text;

/// Bursts a chest open and turns its cards one by one, offers one more for a video, and sums them up.
/// It opens only on dealt cards (`DealtCards`), which its dealer owed as the player paid; turning them pays them off,
/// and the popup holds them, so however it is closed every card has been paid once by then.
class PopupShowReward : public BaseDialog {
public:
    static void describe(Schema<PopupShowReward>& schema);

    void Setup(std::shared_ptr<DialogParams> params) override;
    void OnNextCard();
    void OnVideoAds();
    void OnNoThanks();

    void Update() override;

private:
    void DropChest(const ChestLook& look);
    void OnChestBurst();
    void RevealNext();
    Sequence HintLater();
    Sequence OfferVideo();
    void OnVideoClosed(bool isRewarded);
    void EndOffer();
    void OpenAllReward();
    void ShowRemaining();
    bool CanGoOn() const;

    Ref<ClipPlayer> stage;  ///< Moves the chest, deals the cards and lays out the summary.
    ChestLook chest;
    Ref<Image> imgChestClosed;
    Ref<Image> imgChestOpen;
    Ref<CardItem> cardItem;
    Ref<Button> btnNextCard;
    Ref<Button> btnClose;
    Ref<Button> btnVideoAds;
    Ref<Image> imgButtonVideo;  ///< Grey while there is no video.
    Ref<Button> btnNoThanks;
    Ref<Text> txtNoThanks;
    Ref<Object> txtTapTap;
    Ref<Object> objItemsRemaining;
    Ref<Text> txtItemsRemaining;
    Ref<Object> objAllReward;
    Refs<CardItem2> cardsItem2;

    std::shared_ptr<DealtCards> cards;  ///< The dealer's own, which gains the bonus card.
    int cardsDealt = 0;
    bool isOffering = false;
    bool isShowVideoAds = false;  ///< The offer was taken or declined.
    bool isWatching = false;
    TimerHandle hint;
    TimerHandle offer;
};

}  // namespace vq
