/*
 * Answers typed lookups of remote values, with built-in defaults behind them. The defaults table
 * fills a map that the header's getters consult for a fallback, and Lookup chooses between that
 * fallback and the service. Two flags matter: the analytics manager's IsInit opens the way to the
 * service, while this class's own IsInit records that a fetch has ended. Int and app_id_android
 * also check what comes back before handing it on.
 */
#include "shell/services/FirebaseRemote.h"

#include <utility>

#include "platform/core/Strings.h"
#include "platform/device/Device.h"
#include "platform/services/RemoteConfig.h"
#include "shell/services/FirebaseAnalyticsManager.h"

namespace vq {

namespace {

constexpr const char* kPackageId = "com.ovik.quillex.drelkin.morvask.fight";

/// Every key that the game knows, with its built-in value.
constexpr std::pair<const char*, const char*> kDefaults[] = {
    {"time_show_inter", "120"},  {"show_inter", "0"},      {"version_current", "0"},       {"lock_update", "0"},
    {"lock_luckycard", "1"},     {"sale_x2", "0"},         {"rate_popup_free", "3"},       {"tutorial_skip_ad", "0"},
    {"test_iap", "1"},           {"random_fragment", "0"}, {"xcoin_win", "200"},           {"base_coin_win", "1500"},
    {"base_coinmap_win", "500"}, {"app_id", ""},           {"app_id_android", kPackageId}, {"lock_feature", "0"},
    {"show_pack_ingame", "5"},   {"show_att", "0"},        {"level_show_att", "1"},        {"idpack_x2", "1"},
    {"level_show_inter", "0"},
};
// The characters that app_id_android accepts; an id with any other is replaced by kPackageId.
constexpr const char* kPackageCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789._";

// The getter comes in as a member pointer so that all four types share one rule. Value is deduced
// from both the getter and the fallback, so the two must match exactly, which is why
// GetStringValue converts its view to a string first.
template <class Value>
Value Lookup(std::optional<Value> (RemoteConfig::*get)(std::string_view) const, std::string_view key, Value fallback) {
    if (!FirebaseAnalyticsManager::instance().IsInit) return fallback;
    return (Shared<RemoteConfig>().*get)(key).value_or(fallback);
}

}  // namespace

FirebaseRemote::FirebaseRemote() : defaults(std::begin(kDefaults), std::end(kDefaults)) {}

FirebaseRemote& FirebaseRemote::I() {
    return FirebaseAnalyticsManager::instance().remote;
}

void FirebaseRemote::FetchDataAsync() {
    RemoteConfig& service = Shared<RemoteConfig>();
    // Subscribed before Fetch starts, so a result that arrives at once is not missed.
    service.fetched.SubscribeOnce(this, &FirebaseRemote::OnFetched);
    service.Fetch();
}

void FirebaseRemote::Init() {
    // The flag is set when a fetch ends, not when it starts, so a call made while one is pending
    // still goes on to fetch.
    if (IsInit) return;
    Shared<RemoteConfig>().SetDefaults({defaults.begin(), defaults.end()});
    FetchDataAsync();
}

void FirebaseRemote::OnFetched(FetchStatus status) {
    if (status == FetchStatus::Success) {
        LogDebug("Fetch completed successfully!");
        // Activated before IsInit is set, so code that sees the flag after a successful fetch
        // finds activation already requested.
        Shared<RemoteConfig>().Activate();
        LogDebug("Remote data loaded and ready (last fetch time {0}).", ThisDevice().Now().ToString());
    } else {
        LogDebug("Fetch encountered an error.");
        LogInfo("Fetch failed for unknown reason");
    }
    // Set after a failure too, so waiting code is released and Init will not fetch again.
    IsInit = true;
    LogDebug("Remote configuration is ready");
}

double FirebaseRemote::GetDoubleValue(std::string_view key, double valueDefault) const {
    return Lookup(&RemoteConfig::GetDouble, key, valueDefault);
}

long FirebaseRemote::GetLongValue(std::string_view key, long valueDefault) const {
    return Lookup(&RemoteConfig::GetLong, key, valueDefault);
}

std::string FirebaseRemote::GetStringValue(std::string_view key, std::string_view valueDefault) const {
    return Lookup(&RemoteConfig::GetString, key, std::string(valueDefault));
}

bool FirebaseRemote::GetBooleanValue(std::string_view key, bool valueDefault) const {
    return Lookup(&RemoteConfig::GetBool, key, valueDefault);
}

const std::string& FirebaseRemote::Default(std::string_view key) const {
    // Static because the method returns a reference, which must stay valid for an unknown key as
    // well.
    static const std::string none;
    const auto found = defaults.find(key);
    return found == defaults.end() ? none : found->second;
}

long FirebaseRemote::DefaultNumber(std::string_view key) const {
    // An unknown key or a default that isn't a number yields 0.
    return ParseNumber<long>(Default(key)).value_or(0);
}

int FirebaseRemote::Int(std::string_view key) const {
    const long byDefault = DefaultNumber(key);
    const long value = GetLongValue(key, byDefault);
    // A value outside the range of int is replaced, not cut down: where long is wider than int,
    // 3000000000 for time_show_inter gives 120.
    return std::in_range<int>(value) ? static_cast<int>(value) : static_cast<int>(byDefault);
}

std::string FirebaseRemote::app_id_android() const {
    const std::string id = GetStringValue("app_id_android", Default("app_id_android"));
    // The empty test is needed because find_first_not_of also returns npos for an empty string. An
    // id such as "a/b" fails on the slash and gives the built-in one.
    return !id.empty() && id.find_first_not_of(kPackageCharacters) == std::string::npos ? id : kPackageId;
}

}  // namespace vq
