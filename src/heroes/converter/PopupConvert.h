#pragma once

#include "shell/dialogs/BaseDialog.h"

namespace vq {

class Button;
class CardConvert;
class CardHero;
class MergeSplitStone;
class TabStrip;
class Text;
class TutorialView1;

/// Trades one hero's fragments for another's. Its other two tabs merge and split soul stones.
class PopupConvert : public BaseDialog {
public:
    enum Tab { kConvert, kMerge, kSplit };

    static void describe(Schema<PopupConvert>& schema);
    /// The tab of the next opening only.
    static int& idTab();

    void Setup(std::shared_ptr<DialogParams> params) override;
    void WalkIn() override;
    void WalkOut() override;
    bool IsTutorial() override;
    void Update() override;
    void OnDisable() override;

    void GoToPanel(int tab);
    /// Chooses the slot that the next hero fills: the receiving one, or the giving one.
    void OnSelectCardConvert(bool isTarget);
    void OnSelectCard(int hero);
    void OnConvertGold();
    void OnConvertVideo();
    void OnShowCoinPacks();
    void OnShowGemPacks();
    void OnBack() { object().SetActive(false); }

private:
    int coinConvert() const;
    void PrepareFirstOpening();
    void OnSwitchTarget(bool isTarget);
    void OnRefreshItem();
    // Each of these tells the player when its answer is no.
    bool AreSlotsFilled() const;
    bool HasCoins() const;
    bool HasFragments() const;
    void OnVideoClosed(bool isRewarded);
    void OnConvertSuccess();

    Refs<CardHero> cardHero;
    Ref<CardConvert> cardConvert1;  ///< Gives.
    Ref<CardConvert> cardConvert2;  ///< Receives.
    Ref<Button> btnBack;
    Ref<Object> tfBack;
    Ref<Button> btnConvertGold;
    Ref<Button> btnConvertVideo;
    Ref<Text> txtNote;
    Ref<Text> txtCoinConvert;
    Ref<Text> txtTitle;
    Ref<TabStrip> tabs;
    Refs<Button> toggles;
    std::vector<std::string> nameTab;
    Ref<Object> objFragment;
    Ref<MergeSplitStone> mergeSplit;
    Ref<TutorialView1> tutorialView;
    bool isCardConvertTarget = false;
};

}  // namespace vq
