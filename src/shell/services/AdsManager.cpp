/*
 * Keeps an interstitial and a rewarded advertisement loaded and shows them on request. Once the
 * service is initialized, `KeepLoaded` hooks each kind's events, so that a closing, a failed
 * display or a failed load leads to another load. A rewarded showing keeps its caller's callback
 * in `OnVideoClosed`, answered through `OnVideoFailed` or `ReportVideo`. Interstitials are spaced
 * by `timeShowInter`, which `Update` runs down and a rewarded video also resets.
 */
#include "shell/services/AdsManager.h"

#include "data/match/GameManager.h"
#include "data/player/DataManager.h"
#include "platform/core/EnumNames.h"
#include "platform/device/Device.h"
#include "platform/scene/Schema.h"
#include "platform/services/Advertising.h"
#include "platform/storage/Preferences.h"
#include "shell/audio/AudioManager.h"
#include "shell/services/FirebaseAnalyticsManager.h"
#include "shell/services/FirebaseRemote.h"

namespace vq {
namespace {

constexpr int kMostDoublings = 6;
constexpr std::string_view kRevenueSource = "mediation";

/// How the log names an advertisement of each kind.
struct Wording {
    std::string_view progress;
    std::string_view subject;
};

Wording WordingOf(AdKind kind) {
    return kind == AdKind::Rewarded ? Wording{"RewardedAd ", "Rewarded ad"} : Wording{"", "Interstitial"};
}

void LogProgress(AdKind kind, std::string_view text) {
    LogDebug("{:_<38}MaxSdk: {}{}", "", WordingOf(kind).progress, text);
}

Advertising& Service() {
    return Shared<Advertising>();
}

}  // namespace

VQ_COMPONENT(AdsManager);

void AdsManager::describe(Schema<AdsManager>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(TestAPK, MaxSdkKey, InterstitialAdUnitId, RewardedAdUnitId);
}

void AdsManager::ShowIS() {
    if (TestAPK || DataManager::I().totalIapPurchased() > 0 || timeShowInter > 0) return;
    // With `LevelShowInter` at 5, a total level of 5 still shows nothing and 6 is the first that
    // can.
    if (GameManager::I().GetTotalLevel() <= FirebaseRemote::I().LevelShowInter()) return;
    if (!Service().IsReady(AdKind::Interstitial, InterstitialAdUnitId))
        return LogProgress(AdKind::Interstitial, "Ad not ready...");
    LogProgress(AdKind::Interstitial, "Showing...");
    Service().Show(AdKind::Interstitial, InterstitialAdUnitId);
    // Restarted only after a showing, so an advertisement that was not ready costs no new wait.
    OnResetTimer();
    FirebaseAnalyticsManager::I().LogEvent("show_inter");
}

bool AdsManager::IsVideoReady() const {
    return Service().IsReady(AdKind::Rewarded, RewardedAdUnitId);
}

void AdsManager::ShowRewardBasedVideo(std::string_view location, Callback<bool> onClosed, std::optional<int> level) {
    // Answered at once, with music and analytics untouched: true in a test build, false when no
    // video is ready.
    if (TestAPK || !IsVideoReady()) return onClosed(TestAPK);
    // Cleared for each showing, or the reward of the last video would count again.
    isRewarded = false;
    OnVideoClosed = std::move(onClosed);
    AudioManager::I().StopMusic();
    FirebaseAnalyticsManager::I().videoAds(location, level);
    FirebaseAnalyticsManager::I().LogEvent("show_video");
    if (!IsVideoReady()) {
        LogProgress(AdKind::Rewarded, "Ad not ready");
        // By now the music is stopped and the callback stored; the failure path answers the one
        // and restarts the other.
        return OnVideoFailed();
    }
    LogProgress(AdKind::Rewarded, "Showing");
    Service().Show(AdKind::Rewarded, RewardedAdUnitId);
}

void AdsManager::OnResetTimer() {
    timeShowInter = static_cast<float>(FirebaseRemote::I().TimeShowInter());
}

void AdsManager::Start() {
    // Subscribed before `Initialize`, so an event raised during that call is not missed.
    Service().initialized.Subscribe(this, &AdsManager::OnInitialized);
    Service().Initialize(MaxSdkKey);
    LogDebug("AdsManager init");
}

void AdsManager::Update() {
    if (timeShowInter > 0) timeShowInter -= static_cast<float>(Time().elapsed);
}

void AdsManager::OnQuit() {
    Prefs().SetInt("first_session", 1);
}

const std::string& AdsManager::AdUnit(AdKind kind) const {
    return kind == AdKind::Rewarded ? RewardedAdUnitId : InterstitialAdUnitId;
}

void AdsManager::OnInitialized() {
    LogDebug("MAX SDK Initialized");
    KeepLoaded(AdKind::Interstitial);
    KeepLoaded(AdKind::Rewarded);
    AdEvents& video = Service().Events(AdKind::Rewarded);
    video.rewarded.Subscribe(this, [this] { isRewarded = true; });
    // A click counts as a reward, even if no reward event comes.
    video.clicked.Subscribe(this, [this] { isRewarded = true; });
    // `KeepLoaded` hooks this event too, to load anew; this handler answers the caller.
    video.displayFailed.Subscribe(this, [this](AdError) { OnVideoFailed(); });
    video.hidden.Subscribe(this, &AdsManager::OnVideoHidden);
}

void AdsManager::KeepLoaded(AdKind kind) {
    AdEvents& events = Service().Events(kind);
    events.loaded.Subscribe(this, [this, kind] {
        LogProgress(kind, "Loaded");
        // A success starts the delays over at 2 seconds, for this kind alone.
        retryAttempts[static_cast<size_t>(kind)] = 0;
    });
    events.loadFailed.Subscribe(this, [this, kind](AdError error) { RetryLoad(kind, error); });
    events.displayFailed.Subscribe(this, [this, kind](AdError error) {
        LogDebug("{} failed to display with error code: {}", WordingOf(kind).subject, EnumName(error));
        Load(kind);
    });
    events.hidden.Subscribe(this, [this, kind] {
        LogDebug("{} dismissed", WordingOf(kind).subject);
        Load(kind);
    });
    events.revenuePaid.Subscribe(this, [this, kind](const AdInfo& ad) { TrackRevenue(kind, ad); });
    Load(kind);
}

void AdsManager::Load(AdKind kind) {
    LogProgress(kind, "Loading...");
    Service().Load(kind, AdUnit(kind));
}

void AdsManager::RetryLoad(AdKind kind, AdError error) {
    int& attempts = retryAttempts[static_cast<size_t>(kind)];
    // The delay doubles with each failure in a row: 2, 4, 8, 16, 32 and 64 seconds, after which it
    // stays at 64.
    attempts = std::min(attempts + 1, kMostDoublings);
    const int delay = 1 << attempts;
    LogProgress(kind, fmt::format("Load failed: {}\nRetrying in {}s...", EnumName(error), delay));
    LogDebug("{} failed to load with error code: {}", WordingOf(kind).subject, EnumName(error));
    After(static_cast<float>(delay), [this, kind] { Load(kind); });
}

void AdsManager::TrackRevenue(AdKind kind, const AdInfo& ad) {
    LogDebug("{} revenue paid", WordingOf(kind).subject);
    Shared<Attribution>().TrackAdRevenue({std::string(kRevenueSource), "USD", ad});
}

void AdsManager::OnVideoFailed() {
    // Emptied before it runs, so a callback that asks for another video can store a new one
    // without losing it afterwards.
    std::exchange(OnVideoClosed, nullptr)(false);
    AudioManager::I().PlayMusic();
}

void AdsManager::OnVideoHidden() {
    StartSequence(ReportVideo());
    AudioManager::I().PlayMusic();
}

// Waits until the game has the focus again, so the reward and the callback come when the player is
// back. A reward event that arrives during the wait still counts, since `isRewarded` is read after
// it.
Sequence AdsManager::ReportVideo() {
    while (!ThisDevice().hasFocus) co_await NextFrame();
    if (isRewarded) {
        DataManager::I().UpdateDailyMission(TypeMission::VIDEOADS, 1);
        DataManager::I().AddAdReward();
        OnResetTimer();
    }
    std::exchange(OnVideoClosed, nullptr)(isRewarded);
}

}  // namespace vq
