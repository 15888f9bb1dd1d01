/*
 * Runs the main menu's life on screen: Setup brings the player's state up to date and arms the
 * guides, PreWalkIn counts the visit, and WalkedIn fills the widgets and may offer a sale. The red
 * notes follow from there by events: item changes between WalkedIn and WalkedOut, mission changes
 * from Setup on. The sale buttons are polled in Update instead. The visit count and the prewarming
 * flag are kept in shared objects rather than in the view, so they don't start over with a new
 * MenuView.
 */
#include "menus/main/MenuView.h"

#include "data/GameConfig.h"
#include "data/dormant/SaveGameManager.h"
#include "data/match/GameManager.h"
#include "data/player/DataManager.h"
#include "data/time/DateTimeHelper.h"
#include "heroes/missions/DailyTaskPanel.h"
#include "match/guides/TutorialView1.h"
#include "match/results/GrowthHints.h"
#include "menus/main/MenuRules.h"
#include "menus/main/MenuSummary.h"
#include "menus/widgets/HeroUIManager.h"
#include "platform/console/DebugOptions.h"
#include "platform/input/Input.h"
#include "platform/render/Canvas.h"
#include "platform/render/Pictures.h"
#include "platform/resources/Content.h"
#include "platform/scene/Schema.h"
#include "platform/storage/Preferences.h"
#include "platform/text/Format.h"
#include "platform/text/Text.h"
#include "platform/ui/ClipPlayer.h"
#include "platform/ui/Image.h"
#include "shell/BootGameManager.h"
#include "shell/audio/AudioManager.h"
#include "shell/common/FeatureGate.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/views/UI2DManager.h"
#include "shell/views/ViewManager.h"
#include "shop/gifts/OnlineParams.h"
#include "shop/offers/RandomSale.h"

namespace vq {

namespace {

constexpr std::string_view kTalentDialogGuide = "PopupTalent";

constexpr int kVisitsWithoutSale = 5;
constexpr int kLevelOfFirstSale = 6;
constexpr int kMedalsPerPassLevel = 50;
constexpr int kTestCurrency = 99999999;
constexpr int kTestFragments = 99999;

/// Walk-ins since the start of the run, or since the last sale popup.
int& VisitCounter() {
    // A local type gives the count an entry of its own under Shared. It is returned by reference
    // because PreWalkIn raises it and OfferSale sets it back to 0.
    struct Visits {
        int count = 0;
    };
    return Shared<Visits>().count;
}

/// What several screens show and is slow to make: each screen's backdrop, which takes longer than a frame lasts even as
/// the coarse draft that stands in for it at first, and the chapters' pictures, a dozen at once. The menu has them made
/// in the background, once, so that a screen opens without waiting for them.
void PrewarmForScreens() {
    struct Prewarmed {
        bool done = false;
    };
    // The flag is set in the same step that reads it, so a later call returns here before it
    // queues any picture again.
    if (std::exchange(Shared<Prewarmed>().done, true)) return;
    constexpr float kBackdropDraftScale = 0.25f;
    for (const std::string& file : Shared<Content>().List("art/backdrops", ".svg")) {
        // "art/backdrops/forest.svg" has 24 characters, so 16 are taken from the fifth on, which
        // gives "backdrops/forest".
        const std::string name = file.substr(4, file.size() - 8);  // Without "art/" and ".svg".
        const Picture* picture = Shared<Pictures>().Find(name);
        // Pictures lower than the screen's height are left out, as are files for which no picture
        // is found.
        if (picture && picture->Size().y >= ScreenShape::kHeight) Shared<Pictures>().Prewarm(name, kBackdropDraftScale);
    }
    // As the chapter cards and the versus screen's portraits show them.
    constexpr float kChapterCardScale = 0.46f;
    // The chapter pictures are numbered from 1, unlike the chapter indexes elsewhere, hence the
    // inclusive bound.
    for (int chapter = 1; chapter <= kChapterCount; ++chapter) {
        Shared<Pictures>().Prewarm(fmt::format("chapters/{}", chapter), kChapterCardScale);
    }
}

}  // namespace

VQ_COMPONENT(MenuView);

void MenuView::describe(Schema<MenuView>& schema) {
    schema.Base<View>();
    VQ_FIELDS(heroUI, summary, imgTalent, objSaleHero, objStarterPack, OBJ_DAILY_TASK_PANEL, tfShop, tfSetting);
    VQ_FIELDS(objChestNote, objOnlineRewardNote, objTalentNote, objUpgradeHeroNote, objSpinNote, OBJ_DAILY_TASK_NOTE);
    VQ_FIELDS(objBattlePass, objBattlePassNote, skgBattlePass, imgBattlePassProgress, txtBattlePassProgress,
              txtBattlePassTarget);
    VQ_FIELDS(tutorialView, tutorialKey, tutorialTalent, tutorialStart, tutorialChest);
    VQ_HANDLERS(OnStartGame, OnStartTournament, OnArena, OnShop, OnHowToPlay, OnSetting, OnCasino, OnFighterPack,
                OnDailyMission, OnShowSaleHero, OnShowStarterPack, OnAdsAchievement, OnNoelGift, OnConvert,
                OnShowConvert, OnShowChest, OnTalent, OnBattlePass, CheckBattlePass);
}

int MenuView::TimeEndOfDay() {
    return DateTimeHelper::TimeEndOfDay();
}

std::string MenuView::TimeToString(int seconds) {
    // 20410 seconds give 5 hours, 340 % 60 = 40 minutes and 10 seconds: "05:40:10". Hours don't
    // wrap at a day, so 90000 seconds give "25:00:00".
    return Format("{0:D2}:{1:D2}:{2:D2}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void MenuView::Start() {
    // Everything below is for test mode only. The amounts are added to what the player has, not
    // set, so another Start adds them again.
    if (!BootGameManager::isTest()) return;
    DataManager& data = DataManager::I();
    data.AddZeni(kTestCurrency, DataManager::kCheat);
    data.AddDiamond(kTestCurrency, DataManager::kCheat);
    for (int hero = 0; hero < kHeroCount; ++hero) data.AddFragment(hero, kTestFragments, DataManager::kCheat);
}

void MenuView::Update() {
    if (Shared<DebugOptions>().shortcutKeys && Shared<Input>().KeyPressed("6")) {
        DialogManager::Show(DialogIndex::popupTalent);
    }
    // Asked anew in each frame, so the buttons follow the stored purchase counts without needing
    // an event when a pack is bought.
    SetActive(objStarterPack, IsComboPackOnSale(kStarterPack));
    SetActive(objSaleHero, IsAnyComboPackOnSale());
}

void MenuView::Setup(std::shared_ptr<ViewParams> params) {
    View::Setup(std::move(params));
    // WalkedIn shows the hero that GameManager holds, so the cached story hero is put back before
    // then.
    GameManager::I().SetPlayer(GameManager::I().cachePlayerStory());
    SaveGameManager::I().Load(true, true);
    // Has to come before the login mission and the daily gift check below, so that both work on
    // the new day's state.
    DataManager::I().CheckResetNewDay();
    SetUpMissions();
    ShowGuidesAndLoginGift();
    CheckWinCache();
    imgTalent->grey = !IsOpen(Feature::Talents);
    CheckBattlePass();
    PrewarmForScreens();
}

void MenuView::SetUpMissions() {
    // Subscribed before the login mission is counted at the end, so that a change which that step
    // reports already refreshes the note.
    DataManager::I().OnDailyQuestUpdate.Subscribe(this, &MenuView::OnMissionsChanged);
    SetActive(OBJ_DAILY_TASK_NOTE, OBJ_DAILY_TASK_PANEL->CheckDailyTask());
    dailyTaskPanelOpen = false;
    DataManager::I().UpdateDailyMission(TypeMission::LOGIN, 1);
}

void MenuView::OnMissionsChanged() {
    SetActive(OBJ_DAILY_TASK_NOTE, OBJ_DAILY_TASK_PANEL->ReCheckDailyTask());
}

void MenuView::ShowGuidesAndLoginGift() {
    const DataManager& data = DataManager::I();
    tutorialKey->OnShow();
    if (isTutorialShop()) tutorialView->OnShow();
    // The gift dialog holds back while the guide to the heroes screen runs, so that it doesn't
    // cover what the guide points at.
    if (!tutorialView->isTutorialRunning && !data.isCollectDailyGift()) {
        DialogManager::Show(DialogIndex::OnlineAndFreeDialog, std::make_shared<OnlineParams>(OnlineTab::DAILY));
    }
    // The chest tab's guide still waits for its free opening: a kill or a quit came first, so lead there again.
    if (Prefs().GetInt(kCommonChestGuide) == TutorialView1::kArmed) TutorialView1::Arm(tutorialChest->viewname);
    tutorialChest->OnShow();
    tutorialTalent->OnShow();
    // This arms the guide inside the talent dialog, by its key, as long as an upgrade is possible
    // and none has been made yet.
    if (data.CanUpgradeTalent() && data.GetTalentUpgradeCount() <= 0) TutorialView1::Arm(kTalentDialogGuide);
}

bool MenuView::PreWalkIn() {
    // Counted before WalkedIn, where OfferSale reads it, so the first visit of a run is seen there
    // as 1.
    ++VisitCounter();
    UI2DManager::I().ShowUI(UI2DManager::UI2D::MENU);
    return View::PreWalkIn();
}

void MenuView::WalkedIn() {
    View::WalkedIn();
    AudioManager::I().KeepMusicPlaying(MusicIndex::MENU);
    // The subscription below reports later changes only, so the notes need this first refresh by
    // hand.
    OnRefreshItem();
    DataManager::I().OnItemChange.Subscribe(this, &MenuView::OnRefreshItem);
    OfferSale();
    heroUI->OnShow(GameManager::I().player());
    summary->Show();
    // One guide at a time: the campaign's waits while the chest's is running.
    if (!tutorialChest->isTutorialRunning) GuideToCampaign();
}

void MenuView::GuideToCampaign() {
    if (GameManager::I().GetTotalLevel() <= 1) TutorialView1::Arm(tutorialStart->viewname);
    tutorialStart->OnShow();
}

void MenuView::WalkedOut() {
    View::WalkedOut();
    // Pairs with the subscription in WalkedIn. Without it, item changes would keep refreshing the
    // notes after the menu has left.
    DataManager::I().OnItemChange.Unsubscribe(this);
}

// A sale is due on the sixth walk-in, when the count of 6 exceeds 5, and the reset to 0 then asks
// for six more. The first sale can come sooner, once the daily gift is collected and the total
// level has reached 6. Whatever its name suggests, isFirstOpen() is set to true here when a sale
// is offered, and while it is true only the visit count leads to the next one.
void MenuView::OfferSale() {
    const bool isFirstSaleDue = !BootGameManager::isFirstOpen() && DataManager::I().isCollectDailyGift() &&
                                GameManager::I().GetTotalLevel() >= kLevelOfFirstSale;
    if (VisitCounter() <= kVisitsWithoutSale && !isFirstSaleDue) return;
    BootGameManager::isFirstOpen() = true;
    VisitCounter() = 0;
    ShowRandomSale();
}

void MenuView::OnRefreshItem() {
    SetActive(objChestNote, IsChestWaiting());
    SetActive(objOnlineRewardNote, IsGiftWaiting());
    SetActive(objSpinNote, IsFreeSpinWaiting());
    // The same test that brings up the guide to the heroes screen in Setup, so note and guide
    // agree.
    SetActive(objUpgradeHeroNote, isTutorialShop());
    ShowTalentNote();
}

void MenuView::ShowTalentNote() {
    SetActive(objTalentNote, DataManager::I().CanUpgradeTalent());
}

void MenuView::CheckBattlePass() {
    DataManager& data = DataManager::I();
    // A pass that is still locked is unlocked on the spot, which is why the button can be shown
    // without a condition.
    if (!data.IsUnlockBattlePass()) data.UnlockBattlePass();
    SetActive(objBattlePass, true);

    // A progress of 130 shows as "30/50" with the bar at 0.6 and 3 as the target level. At exactly
    // 100 the bar is empty again and the target is 3 already.
    const int medals = data.GetBattlePassProgress() % kMedalsPerPassLevel;
    txtBattlePassTarget->SetText(ToText(data.GetBattlePassProgress() / kMedalsPerPassLevel + 1));
    txtBattlePassProgress->SetText(Format("{0}/{1}", medals, kMedalsPerPassLevel));
    imgBattlePassProgress->fill = static_cast<float>(medals) / kMedalsPerPassLevel;

    const bool isWaiting = IsPassRewardWaiting();
    skgBattlePass->Play(isWaiting ? "open" : "off");
    SetActive(objBattlePassNote, isWaiting);
}

bool MenuView::CloseOpenPanel() {
    if (!dailyTaskPanelOpen) return false;
    // Cleared before the panel closes, so a call that came back in from Close would find nothing
    // left to do.
    dailyTaskPanelOpen = false;
    OBJ_DAILY_TASK_PANEL->Close();
    return true;
}

void MenuView::OnBack() {
    DialogManager::Show(DialogIndex::ExitGameDialog);
}

}  // namespace vq
