#pragma once

#include "match/results/RewardParams.h"
#include "platform/render/Sprite.h"
#include "shell/dialogs/BaseDialog.h"

namespace vq {

class Button;
class CardItem;
class CardItem2;
class Image;
class Text;

/// The picture of a chest.
struct ChestLook {
    static void describe(Schema<ChestLook>& schema);

    Sprite closed;
    Sprite open;
};

/// A bundle that comes out of a particular chest; any other comes out of the popup's own.
struct ChestRewardParams : RewardParams {
    ChestLook chest;
};

/// Bursts a chest open and turns its cards one by one, offers one more for a video, and sums them up.
/// Its dealer owes the cards as the player pays; turning them pays them off, and the popup holds them, so however it
/// is closed every card has been paid once by then.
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

    std::shared_ptr<RewardParams> cards;  ///< The dealer's own bundle, which gains the bonus card.
    int cardsDealt = 0;
    bool isOffering = false;
    bool isShowVideoAds = false;  ///< The offer was taken or declined.
    bool isWatching = false;
    TimerHandle hint;
    TimerHandle offer;
};

}  // namespace vq
