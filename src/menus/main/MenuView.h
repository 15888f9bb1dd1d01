/*
 * Declares the menu view that ties the hero preview, the summary, the offers, the notes and the
 * guides together. The overrides are the steps of a screen's life, the public On... methods answer
 * its buttons, and the private ones are parts of those steps or answers to events. The Ref members
 * are filled through the fields that describe lists, so a new one has to be added there too.
 */
#pragma once

#include <string>
#include <string_view>

#include "shell/views/View.h"

namespace vq {

class ClipPlayer;
class DailyTaskPanel;
class HeroUIManager;
class Image;
class MenuSummary;
class Text;
class TutorialView1;

/// The main menu: the hub from which every mode and offer is reached. Its buttons are in MenuButtons.cpp.
class MenuView : public View {
public:
    static void describe(Schema<MenuView>& schema);

    static int TimeEndOfDay();
    /// "05:40:10"
    static std::string TimeToString(int seconds);

    void Start() override;
    void Update() override;
    void Setup(std::shared_ptr<ViewParams> params) override;
    bool PreWalkIn() override;
    void WalkedIn() override;
    void WalkedOut() override;
    // True when the daily task panel was open and has been closed, false when there was nothing to
    // close.
    bool CloseOpenPanel() override;
    void OnBack() override;

    void OnStartGame();
    void OnStartTournament();
    void OnArena();
    void OnShop();
    void OnHowToPlay();
    void OnSetting();
    void OnCasino();
    void OnFighterPack(int index);
    void OnDailyMission();
    void OnShowSaleHero();
    void OnShowStarterPack();
    void OnAdsAchievement();
    void OnNoelGift();
    void OnConvert();
    void OnShowConvert();
    void OnShowChest() override;
    void OnTalent();
    void OnBattlePass();

    // Setup calls this, and it is also registered as a handler, so the pass button can be
    // refreshed while the menu stays open.
    void CheckBattlePass();

private:
    /// The key of the chest tab's guide, to which the menu's own chest guide leads.
    static constexpr std::string_view kCommonChestGuide = "TabChestCommon";

    void SetUpMissions();
    void ShowGuidesAndLoginGift();
    void GuideToCampaign();
    void OfferSale();
    void OnRefreshItem();
    void OnMissionsChanged();
    void OnShopClosed();
    void ShowTalentNote();

    Ref<HeroUIManager> heroUI;
    Ref<MenuSummary> summary;
    Ref<Image> imgTalent;
    Ref<Object> tfShop, tfSetting;
    // Update sets this and objStarterPack in each frame, so activating them elsewhere lasts only
    // until the next one.
    Ref<Object> objSaleHero;
    Ref<Object> objStarterPack;

    // The notes down to objSpinNote are refreshed by OnRefreshItem. The daily task note follows
    // mission changes, and the pass note follows CheckBattlePass.
    Ref<Object> objChestNote;
    Ref<Object> objOnlineRewardNote;
    Ref<Object> objTalentNote;
    Ref<Object> objUpgradeHeroNote;
    Ref<Object> objSpinNote;
    Ref<Object> OBJ_DAILY_TASK_NOTE;
    Ref<Object> objBattlePassNote;

    Ref<Object> objBattlePass;
    Ref<ClipPlayer> skgBattlePass;
    Ref<Image> imgBattlePassProgress;
    Ref<Text> txtBattlePassProgress;
    Ref<Text> txtBattlePassTarget;

    Ref<DailyTaskPanel> OBJ_DAILY_TASK_PANEL;
    // CloseOpenPanel goes by this flag and doesn't ask the panel, so whatever opens the panel must
    // set it.
    bool dailyTaskPanelOpen = false;

    Ref<TutorialView1> tutorialView;  ///< To the heroes screen.
    Ref<TutorialView1> tutorialKey;
    Ref<TutorialView1> tutorialTalent;
    Ref<TutorialView1> tutorialStart;
    Ref<TutorialView1> tutorialChest;
};

}  // namespace vq
