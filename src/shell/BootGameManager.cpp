/*
 * Runs the start-up as a chain: configuration, player data and match data load one after another,
 * each given the next step as its callback. After the last, one sequence starts the services while
 * another builds the UI pools, waits out the least loading time and enables the play button.
 * InitGame then leads to the tutorial, or through the version gate to the main scene, or back to
 * the title when an update is forced. The loading text runs beside all this until OfferPlay stops
 * it.
 */
#include "shell/BootGameManager.h"

#include "data/match/GameManager.h"
#include "data/player/DataManager.h"
#include "data/player/PendingResult.h"
#include "data/tables/ConfigDataManager.h"
#include "data/time/CurrentUser.h"
#include "platform/core/Build.h"
#include "platform/scene/Schema.h"
#include "platform/storage/Preferences.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClipPlayer.h"
#include "shell/SROptions.h"
#include "shell/SceneIndex.h"
#include "shell/UIPooling.h"
#include "shell/audio/AudioManager.h"
#include "shell/common/Navigation.h"
#include "shell/common/Prompts.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/language/Languages.h"
#include "shell/services/AdsManager.h"
#include "shell/services/FirebaseAnalyticsManager.h"
#include "shell/services/FirebaseRemote.h"
#include "shell/veils/GlobalGUI.h"

namespace vq {
namespace {

constexpr float kLeastLoadingSeconds = 3;
constexpr float kVideoWaitSeconds = 2;
constexpr float kSecondsPerDot = 0.5f;
constexpr int kSaleDay = 3;
constexpr int kGemPacks = 5;
constexpr int kTutorialHero = 0;
constexpr int kTutorialEnemy = 69;

// The chapter bound is inclusive, so chapters 0 to 9 are opened, each level with its stars 0 to 2.
void OpenEasyTrack() {
    constexpr int kLastChapter = 9, kStars = 3, kEasy = 0;
    DataManager& player = DataManager::I();
    for (int level = 0; level < kLevelsPerChapter; ++level) {
        for (int chapter = 0; chapter <= kLastChapter; ++chapter) {
            player.OnUnlockedLevel(level, kEasy, chapter);
            for (int star = 0; star < kStars; ++star) player.SetStarLevel(level, kEasy, chapter, star);
        }
    }
    player.SetMapCurrent(kLastChapter);
}

void OfferDoubledGems() {
    const std::string firstOffer = GameManager::DoubledGemsKey(FirebaseRemote::I().GetIDPackX2());
    // Only a key that was never written is set; one that holds 0 by now stays 0.
    if (!Prefs().HasKey(firstOffer)) Prefs().SetInt(firstOffer, 1);

    X2SuperSaleSchedule& sale = CurrentUser::main()._X2SuperSaleSchedule;
    const bool isSaleDay = GameManager::I().isWeekend() || DataManager::I().saveData.playedDay == kSaleDay;
    // While IsCounDown holds, neither the timer nor the pack keys are touched, so repeated calls
    // don't renew the offer.
    if (!isSaleDay || sale.IsCounDown()) return;
    sale.OnResetTimer();
    for (int pack = 0; pack < kGemPacks; ++pack) Prefs().SetInt(GameManager::DoubledGemsKey(pack), 1);
}

void LoadTutorial() {
    GameManager& match = GameManager::I();
    match.SetPlayer(kTutorialHero);
    match.npc = kTutorialEnemy;
    match.gameMode = GameMode::VERSUS;
    GlobalGUI::I().loadMainMenu->ShowBackground(SceneIndex::Tutorial);
}

}  // namespace

VQ_COMPONENT(BootGameManager);

void BootGameManager::describe(Schema<BootGameManager>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(ClearCache, _isTest, isUnlockLevel, version_current, txtVersion, txtLoading, animTxtLoading, btnPlay,
              poolView, poolDialog, objFakeLoading, objLoading1, objLoading2);
    VQ_HANDLERS(InitGame);
}

void BootGameManager::Awake() {
    languages::Restore();
    if (ClearCache) SROptions::ClearData();
    // Copied into the shared flag so that other code can ask without having this component.
    isTest() = _isTest;
    if (isUnlockLevel) OpenEasyTrack();
    txtVersion->SetText(Format("v.{0}.{1}", Version(), version_current));
    // The handle is kept because the sequence never ends by itself.
    loadingText = StartSequence(IEShowTxtLoading());
}

void BootGameManager::Start() {
    AudioManager::I().PlayMusic(MusicIndex::MENU);
    ConfigDataManager::I().Init({this, &BootGameManager::EndInitConfig});
}

// The handlers of the version gate are subscribed under this object, so this drops whichever one
// is pending, and closing the dialog on exit neither loads a scene nor opens the store page.
void BootGameManager::OnQuit() {
    // Leaving the game is no answer to the update message.
    if (BaseDialog* dialog = DialogManager::ShownDialog()) dialog->onClose.Unsubscribe(this);
}

void BootGameManager::EndInitConfig() {
    DataManager::I().Init({this, &BootGameManager::OnInitDataDone});
}

void BootGameManager::OnInitDataDone() {
    GameManager::I().Init({this, &BootGameManager::OnGameDataDone});
}

void BootGameManager::OnGameDataDone() {
    // Not awaited: the title goes on even if the analytics are slow to start.
    StartSequence(StartServices());
    // Must be set before IEShowPlay measures the loading time from it.
    TimeLoad = Time().now;
    StartSequence(IEShowPlay());
}

Sequence BootGameManager::StartServices() {
    co_await FirebaseAnalyticsManager::I().OnStartFB();
    // What a stopped game still owed is paid once its reports can be sent, and the fight that it cut short counts.
    DataManager::I().PayAllOwed();
    SettlePendingResult();
}

Sequence BootGameManager::IEShowTxtLoading() {
    // Counts 0, 1, 2, 3 and, as (3 + 1) % 4 is 0, starts over, so one round takes two seconds.
    for (size_t dots = 0;; dots = (dots + 1) % 4) {
        txtLoading->SetText(ToUpper(Localize("Other.Loading")) + std::string(dots, '.'));
        co_await Seconds(kSecondsPerDot);
    }
}

// The pools are built in separate frames, so their costs don't add up in one. That time counts
// towards the minimum: if it takes one second, about two are left to wait.
Sequence BootGameManager::IEShowPlay() {
    co_await EndOfFrame();
    poolView->OnSpawnUI();
    co_await EndOfFrame();
    poolDialog->OnSpawnUI();
    co_await EndOfFrame();
    while (Time().now - TimeLoad < kLeastLoadingSeconds) co_await NextFrame();
    // Waits once at most, and then goes on whether or not a video is ready.
    if (!AdsManager::I().IsVideoReady()) {
        LogDebug("Waiting ads...");
        co_await Seconds(kVideoWaitSeconds);
    }
    OfferPlay();
}

void BootGameManager::OfferPlay() {
    // Stopped before the text is set, or the loop would write the loading text over it at its next
    // step.
    loadingText.Stop();
    txtLoading->SetText(ToUpper(Localize("Other.TapToPlay")));
    const bool locked = FirebaseRemote::I().isLockFeature();
    SetActive(objLoading1, !locked);
    SetActive(objLoading2, !locked);
    animTxtLoading->Play("Ready");
    btnPlay->interactable = true;
    // The window's title says it too, but a player in full screen never sees that.
    if (Prefs().TakeSetAsideNotice()) ShowMessage(Localize("Other.SetAside"));
}

// Can run more than once in a launch, since a forced update brings the player back to the title.
void BootGameManager::InitGame() {
    SetActive(objFakeLoading, false);
    OfferDoubledGems();
    const bool firstLaunch = Prefs().GetInt(kTutorialWonKey) == 0;
    // The key is still 0 when the tutorial opens, so leaving without a win leads there again at
    // the next launch.
    if (firstLaunch && !isTest() && !FirebaseRemote::I().isLockFeature()) return LoadTutorial();
    // Also reached without a win, in a test build or with features locked; the tutorial is then
    // not forced on later launches either.
    Prefs().SetInt(kTutorialWonKey, 1);
    PassVersionGate();
}

void BootGameManager::PassVersionGate() {
    const FirebaseRemote& remote = FirebaseRemote::I();
    // Equal versions pass: with 12 here, a remote 11 or 12 goes on to the main scene, and 13 asks
    // for the update.
    if (version_current >= ToInt(remote.VersionCurrent())) return LoadMainScene();
    // Once only: the pooled dialogs go on to show other messages.
    const std::string message = Localize("Tutorial.UpdateGame");
    if (ToInt(remote.LockUpdate()) == 1) {
        ShowMessage(message)->onClose.SubscribeOnce(this, &BootGameManager::HoldForUpdate);
    } else if (HasStorePage()) {
        // The main scene hangs on the closing, not on the option, so declining the update leads
        // there as well.
        ShowOption(message, Localize("Tutorial.UpdateGame2"), {this, &OpenStorePage})
            ->onClose.SubscribeOnce(this, &LoadMainScene);
    } else {
        // Without a store page the option would lead nowhere.
        ShowMessage(message)->onClose.SubscribeOnce(this, &LoadMainScene);
    }
}

void BootGameManager::HoldForUpdate() {
    if (HasStorePage()) OpenStorePage();
    // The title stays, and says again what can be done there: another tap shows the message again.
    SetActive(objFakeLoading, true);
    // This repeats what was done after loading, so the steps of OfferPlay must bear being run
    // again.
    OfferPlay();
}

}  // namespace vq
