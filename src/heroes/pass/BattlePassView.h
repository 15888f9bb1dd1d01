/*
 * Declares the battle pass screen, which pairs the configured gifts with the nodes that draw them.
 * Handlers change the player's data and then call the private Show methods, which read it again;
 * the view itself stores no progress.
 */
#pragma once

#include "heroes/pass/BattlePassGift.h"
#include "heroes/pass/BattlePassNode.h"
#include "shell/views/View.h"

namespace vq {

class ClipPlayer;
class ScrollView;

/// The season's ten nodes on a free and a premium track, reached with the medals of the daily missions.
class BattlePassView : public View {
public:
    static void describe(Schema<BattlePassView>& schema);

    void Setup(std::shared_ptr<ViewParams> params) override;
    void WalkedIn() override;
    bool CloseOpenPanel() override;
    void OnBack() override;
    // The countdown is worked out from the clock at each update, so there is no timer to start or
    // stop.
    void Update() override { ShowEndTime(); }

    // The id counts from 0 and indexes both giftNodes and battlePassNodes.
    void OnClaimGift(int id, bool isPass);
    void OnBuyPass();
    // Reached by name, through the message that PopupPremiumPass sends to the current screen after
    // a purchase.
    void OnBuySuccessed() { objPopupBuySuccessed->SetActive(true); }
    void ShowBuySkip() { objPopupBuySkip->SetActive(true); }
    void OnBuySkipPass();
    void ShowGoGetMedal() { objPopupGoGetMedal->SetActive(true); }
    void OnGoGetMedal(bool ok);
    void OnClosePanel();

private:
    void OnShow();
    void ShowTracks();
    void ShowBattlePassNode(int id);
    BattlePassNodeValue ValueOf(const BattlePassGift& gift) const;
    void ShowCurrentNode(int medals);
    void ShowSeason(int medals);
    /// Where so many medals lie along the season's bar.
    float PlaceOf(int medals) const;
    void ShowEndTime();
    void OnShowBuyPass();

    std::vector<Sprite> spriteGifts;  ///< By `EBattlePassGift`.
    // Parallel to battlePassNodes: every node drawn needs an entry here at the same index.
    std::vector<BattlePassGiftNode> giftNodes;
    Refs<BattlePassNode> battlePassNodes;
    Ref<Text> txtTargetCurrentNode;
    Ref<Text> txtCurrentNodeProgress;
    Ref<Image> imgCurrentNodeProgress;
    // Its width is the season's progress, and its present value is where the next animation
    // starts.
    Ref<Object> rtfProgress;
    Ref<Object> rtfBGProgress;
    Ref<Object> tfNextNode;
    Ref<Text> txtTimer;
    Ref<ScrollView> scrollbar;
    Ref<Button> btnBuyPass;
    Ref<Object> tfBack;
    Ref<Object> objPopupBuySkip;
    Ref<Object> objPopupGoGetMedal;
    Ref<Object> objPopupBuySuccessed;
    Ref<ClipPlayer> entrance;
};

}  // namespace vq
