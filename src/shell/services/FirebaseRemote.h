#pragma once

#include <map>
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

    FirebaseRemote();

    bool IsInit = false;  ///< A fetch has ended, well or not.
    /// The built-in value of every key, as text. The getters fall back on these.
    std::map<std::string, std::string, std::less<>> defaults;

    void FetchDataAsync();
    /// Hands the built-in values to the service too, and fetches. Does nothing once a fetch has ended.
    void Init();

    double GetDoubleValue(std::string_view key, double valueDefault) const;
    long GetLongValue(std::string_view key, long valueDefault) const;
    std::string GetStringValue(std::string_view key, std::string_view valueDefault) const;
    bool GetBooleanValue(std::string_view key, bool valueDefault) const;

    double VersionCurrent() const { return GetDoubleValue("version_current", 0); }
    /// 1 forces the update.
    double LockUpdate() const { return GetDoubleValue("lock_update", 0); }
    std::string app_id_ios() const { return GetStringValue("app_id", Default("app_id")); }
    /// Always fit to go into the store's address.
    std::string app_id_android() const;
    bool isLockFeature() const { return false; }

    /// Seconds between interstitials, and the campaign progress from which they are shown.
    int TimeShowInter() const { return Int("time_show_inter"); }
    int LevelShowInter() const { return Int("level_show_inter"); }
    bool isStopShowInter() const { return Flag("show_inter"); }
    bool isTutorial_SkipAd() const { return Flag("tutorial_skip_ad"); }

    /// A campaign win's coins: the base, and what each chapter and each level adds.
    int base_CoinWin() const { return Int("base_coin_win"); }
    int base_CoinMapWin() const { return Int("base_coinmap_win"); }
    int xCoin_Win() const { return Int("xcoin_win"); }

    int ShowPackInGame() const { return Int("show_pack_ingame"); }
    int GetIDPackX2() const { return Int("idpack_x2"); }
    /// The shop also lists the packs of chapters that the player has not reached.
    bool isTest_IAP() const { return Flag("test_iap"); }

    bool isLockLuckyCard() const { return Flag("lock_luckycard"); }
    int Rate_Show_Popup() const { return Int("rate_popup_free"); }
    bool isRandom_Fragments() const { return Flag("random_fragment"); }
    bool isShowATT() const { return Flag("show_att"); }
    int LevelShowATT() const { return Int("level_show_att"); }

private:
    const std::string& Default(std::string_view key) const;
    long DefaultNumber(std::string_view key) const;
    int Int(std::string_view key) const;
    bool Flag(std::string_view key) const { return GetLongValue(key, DefaultNumber(key)) == 1; }
    void OnFetched(FetchStatus status);
};

}  // namespace vq
