#pragma once

#include <string>
#include <string_view>

#include "platform/core/Ref.h"

namespace vq {

enum class FetchStatus;

/// The remote values. Each getter answers its built-in default until analytics is ready, and whenever the service
/// has no usable value.
class FirebaseRemote : public Referable {
public:
    /// The analytics manager's `remote`.
    static FirebaseRemote& I();

    bool IsInit = false;  ///< A fetch has ended, well or not.

    void FetchDataAsync();

    double GetDoubleValue(std::string_view key, double valueDefault) const;
    long GetLongValue(std::string_view key, long valueDefault) const;
    std::string GetStringValue(std::string_view key, std::string_view valueDefault) const;
    bool GetBooleanValue(std::string_view key, bool valueDefault) const;

    double VersionCurrent() const { return GetDoubleValue("version_current", 0); }
    /// 1 forces the update.
    double LockUpdate() const { return GetDoubleValue("lock_update", 0); }
    std::string app_id_ios() const { return GetStringValue("app_id", ""); }
    /// Always fit to go into the store's address.
    std::string app_id_android() const;
    bool isLockFeature() const { return false; }

    /// Seconds between interstitials, and the campaign progress from which they are shown.
    int TimeShowInter() const { return Int("time_show_inter", 120); }
    int LevelShowInter() const { return Int("level_show_inter", 0); }
    bool isStopShowInter() const { return Flag("show_inter", false); }
    bool isTutorial_SkipAd() const { return Flag("tutorial_skip_ad", false); }

    /// A campaign win's coins: the base, and what each chapter and each level adds.
    int base_CoinWin() const { return Int("base_coin_win", 1500); }
    int base_CoinMapWin() const { return Int("base_coinmap_win", 500); }
    int xCoin_Win() const { return Int("xcoin_win", 200); }

    int ShowPackInGame() const { return Int("show_pack_ingame", 5); }
    int GetIDPackX2() const { return Int("idpack_x2", 1); }
    /// The shop also lists the packs of chapters that the player has not reached.
    bool isTest_IAP() const { return Flag("test_iap", true); }

    bool isLockLuckyCard() const { return Flag("lock_luckycard", true); }
    int Rate_Show_Popup() const { return Int("rate_popup_free", 3); }
    bool isRandom_Fragments() const { return Flag("random_fragment", false); }
    bool isShowATT() const { return Flag("show_att", false); }
    int LevelShowATT() const { return Int("level_show_att", 1); }

private:
    int Int(std::string_view key, int byDefault) const;
    bool Flag(std::string_view key, bool byDefault) const { return GetLongValue(key, byDefault) == 1; }
    void OnFetched(FetchStatus status);
};

}  // namespace vq
