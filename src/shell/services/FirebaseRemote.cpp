#include "shell/services/FirebaseRemote.h"

#include <utility>

#include "platform/device/Device.h"
#include "platform/services/RemoteConfig.h"
#include "shell/services/FirebaseAnalyticsManager.h"

namespace vq {

namespace {

constexpr const char* kPackageId = "com.ovik.quillex.drelkin.morvask.fight";
constexpr const char* kPackageCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789._";

template <class Value>
Value Lookup(std::optional<Value> (RemoteConfig::*get)(std::string_view) const, std::string_view key, Value fallback) {
    if (!FirebaseAnalyticsManager::instance().IsInit) return fallback;
    return (Shared<RemoteConfig>().*get)(key).value_or(fallback);
}

}  // namespace

FirebaseRemote& FirebaseRemote::I() {
    return FirebaseAnalyticsManager::instance().remote;
}

void FirebaseRemote::FetchDataAsync() {
    RemoteConfig& service = Shared<RemoteConfig>();
    service.fetched.SubscribeOnce(this, &FirebaseRemote::OnFetched);
    service.Fetch();
}

void FirebaseRemote::OnFetched(FetchStatus status) {
    if (status == FetchStatus::Success) {
        LogDebug("Fetch completed successfully!");
        Shared<RemoteConfig>().Activate();
        LogDebug("Remote data loaded and ready (last fetch time {0}).", ThisDevice().Now().ToString());
    } else {
        LogDebug("Fetch encountered an error.");
        LogInfo("Fetch failed for unknown reason");
    }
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

int FirebaseRemote::Int(std::string_view key, int byDefault) const {
    const long value = GetLongValue(key, byDefault);
    return std::in_range<int>(value) ? static_cast<int>(value) : byDefault;
}

std::string FirebaseRemote::app_id_android() const {
    const std::string id = GetStringValue("app_id_android", kPackageId);
    return !id.empty() && id.find_first_not_of(kPackageCharacters) == std::string::npos ? id : kPackageId;
}

}  // namespace vq
