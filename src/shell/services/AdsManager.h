#pragma once

#include <optional>

#include "data/SingletonMono.h"

namespace vq {

enum class AdKind;
enum class AdError;
struct AdInfo;

/// Keeps an interstitial and a rewarded video loaded, and shows them when the rules allow.
class AdsManager : public SingletonMono<AdsManager> {
public:
    static void describe(Schema<AdsManager>& schema);
    static AdsManager& Instance() { return I(); }

    /// Asks for an interstitial at a break. Purchases, early progress and the cool-down hold it back.
    void ShowIS();
    bool IsVideoReady() const;
    /// `onClosed` learns whether the reward was earned: at once, with false, when there is no video. The video is
    /// reported with the campaign's progress, or with `level` where that is given.
    void ShowRewardBasedVideo(std::string_view location, Callback<bool> onClosed = {},
                              std::optional<int> level = std::nullopt);
    /// Restarts the interstitials' cool-down.
    void OnResetTimer();

    void Start() override;
    void Update() override;
    void OnQuit() override;

    bool TestAPK = false;  ///< No interstitials, and videos pay without being shown.

private:
    const std::string& AdUnit(AdKind kind) const;
    void OnInitialized();
    void KeepLoaded(AdKind kind);
    void Load(AdKind kind);
    void RetryLoad(AdKind kind, AdError error);
    void TrackRevenue(AdKind kind, const AdInfo& ad);
    void OnVideoFailed();
    void OnVideoHidden();
    Sequence ReportVideo();

    std::string MaxSdkKey;
    std::string InterstitialAdUnitId;
    std::string RewardedAdUnitId;
    std::array<int, 2> retryAttempts{};  ///< Failed loads in a row, by kind.
    float timeShowInter = 0;
    Callback<bool> OnVideoClosed;
    bool isRewarded = false;
};

}  // namespace vq
