/*
 * Sends gameplay events and user properties to the analytics service. OnStartFB polls until the
 * dependency check settles, and Initialize then sets IsInit, which LogEvent and OnSetProperty test
 * before they send. The named reports build text pairs and pass through LogTexts to LogEvent, so a
 * report made before IsInit is set is dropped, not queued. Calls to the service run inside
 * Attempt, which logs a standard exception and carries on.
 */
#include "shell/services/FirebaseAnalyticsManager.h"

#include "data/match/GameManager.h"
#include "data/match/LessonFlags.h"
#include "data/player/DataManager.h"
#include "data/tables/ConfigDataManager.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Strings.h"
#include "platform/device/Device.h"
#include "platform/scene/Schema.h"
#include "platform/storage/Preferences.h"

namespace vq {

namespace {

constexpr long kImplausibleGems = 100'000;
constexpr long kImplausibleCoins = 300'000;
constexpr int kSessionTimeoutMinutes = 30;

/// A failure of the service never reaches the game.
void Attempt(const std::function<void(Analytics&)>& call) {
    // The service is obtained inside the try as well, so an exception from reaching it is caught
    // like one from the call. Only types derived from std::exception are handled.
    try {
        call(Shared<Analytics>());
    } catch (const std::exception& error) {
        LogDebug("Analytics failed: {}", error.what());
    }
}

}  // namespace

VQ_COMPONENT(FirebaseAnalyticsManager);

Sequence FirebaseAnalyticsManager::OnStartFB() {
    Analytics::Status status = Shared<Analytics>().CheckDependencies();
    // The check is repeated once per frame, so the game keeps running while it is pending. Any
    // status other than Checking ends the loop, and only Available leads to Initialize.
    while (status == Analytics::Status::Checking) {
        co_await NextFrame();
        status = Shared<Analytics>().CheckDependencies();
    }
    if (status == Analytics::Status::Available) {
        Initialize();
    } else {
        LogError("Analytics cannot start: its dependencies are {}", EnumName(status));
    }
}

void FirebaseAnalyticsManager::Initialize() {
    // Set before anything else because LogEvent and OnSetProperty below return without sending
    // while it is false. The remote getters test the same flag, so from here on they ask the
    // service instead of answering their fallback.
    IsInit = true;
    Attempt([](Analytics& service) {
        service.SetCollectionEnabled(true);
        service.SetUserProperty(Analytics::kSignUpMethodProperty, "Google");
        service.SetUserId(ThisDevice().identifier);
        service.SetSessionTimeout(TimeSpan::FromMinutes(kSessionTimeoutMinutes));
    });
    LogEvent(Analytics::kLoginEvent);
    remote.FetchDataAsync();
    message.OnInit();
    OnSetProperty("playDayTotal", std::to_string(DataManager::I().saveData.playedDay));
    LogDebug("Analytics is ready");
}

void FirebaseAnalyticsManager::LogEvent(std::string_view name, std::vector<AnalyticsParameter> parameters) {
    // The lambda captures by reference and moves the parameters out, which works because Attempt
    // runs it before returning.
    if (IsInit) Attempt([&](Analytics& service) { service.LogEvent({std::string(name), std::move(parameters)}); });
}

void FirebaseAnalyticsManager::OnSetProperty(std::string_view key, std::string_view value) {
    if (IsInit) Attempt([&](Analytics& service) { service.SetUserProperty(key, value); });
}

void FirebaseAnalyticsManager::LogTexts(
    std::string_view name, std::initializer_list<std::pair<std::string_view, std::string_view>> parameters) {
    std::vector<AnalyticsParameter> texts;
    // Keys and values are copied into owned strings, so callers may pass views of temporaries such
    // as the result of std::to_string.
    for (const auto& [key, value] : parameters) texts.push_back({std::string(key), std::string(value)});
    LogEvent(name, std::move(texts));
}

void FirebaseAnalyticsManager::LogCurrency(std::string_view name, std::string_view itemsID, std::string_view value,
                                           std::string_view action, std::string_view location) {
    // The sign is ignored for the limit check, and text that isn't a whole number counts as 0 and
    // so passes it. The event still carries the original text.
    const long amount = std::abs(long{ParseNumber<int>(value).value_or(0)});
    // The limits are inclusive: 99999 gems are reported and 100000 are not. Items other than "gem"
    // and "coin" have no limit.
    if ((itemsID == "gem" && amount >= kImplausibleGems) || (itemsID == "coin" && amount >= kImplausibleCoins)) return;
    LogTexts(name, {{"action", action}, {"itemsID", itemsID}, {"value", value}, {"location", location}});
}

void FirebaseAnalyticsManager::earn_virtual_currency(std::string_view itemsID, std::string_view value,
                                                     std::string_view action, std::string_view location) {
    LogCurrency("earn_virtual_currency", itemsID, value, action, location);
}

void FirebaseAnalyticsManager::spend_virtual_currency(std::string_view itemsID, std::string_view value,
                                                      std::string_view action, std::string_view location) {
    LogCurrency("spend_virtual_currency", itemsID, value, action, location);
}

void FirebaseAnalyticsManager::videoAds(std::string_view location, std::optional<int> level) {
    if (location.empty()) return;
    // A given level of 0 still counts as given; only an absent one is replaced by the campaign's
    // progress.
    const int reported = level.value_or(GameManager::I().GetTotalLevel());
    LogTexts("videoAds", {{"location", location}, {"level", std::to_string(reported)}});
}

void FirebaseAnalyticsManager::LogFight(std::string_view name, std::string_view level, std::string_view status,
                                        std::string_view firstWinCount) {
    // Any nonzero difficulty of the current fight is reported as "hard", so this must run while
    // that fight's data is still in place.
    const std::string_view track = GameManager::I().Fight().dif != 0 ? "hard" : "easy";
    LogTexts(name, {{"level", level}, {"status", status}, {"dif", track}, {"firstWinCount", firstWinCount}});
}

void FirebaseAnalyticsManager::winrate(std::string_view level, std::string_view status,
                                       std::string_view firstWinCount) {
    // The level filter sits here and not in LogFight, so winrate_3v3 reports without it.
    if (!GameManager::I().IsHardLevel()) LogFight("winrate", level, status, firstWinCount);
}

void FirebaseAnalyticsManager::winrate_3v3(std::string_view level, std::string_view status,
                                           std::string_view firstWinCount) {
    LogFight("winrate_3v3", level, status, firstWinCount);
}

void FirebaseAnalyticsManager::winrateTournament(std::string_view status) {
    const std::string_view round = EnumName(DataManager::I().tournamentData.ERoundCurrent());
    LogTexts("winrate_tournament", {{"level", round}, {"status", status}});
}

void FirebaseAnalyticsManager::hero_profile(int hero, std::string_view level) {
    if (TutorialFlags::isTutorial()) return;
    const std::string heroLevel = std::to_string(ConfigDataManager::Hero(hero).getLevel());
    // The hero's level is sent twice, under a key of its own and under a shared one: hero 7 at
    // level 12 gives hero_7 = 12 and level_hero = 12.
    LogTexts("hero_profile", {{"level", level}, {fmt::format("hero_{}", hero), heroLevel}, {"level_hero", heroLevel}});
}

void FirebaseAnalyticsManager::FirstSession(std::string_view action) {
    // The preference is only read here, so each nonempty action is reported for as long as it
    // stays 0.
    if (Prefs().GetInt(kFirstSessionKey) != 0 || action.empty()) return;
    LogDebug("First session: {}", action);
    LogTexts("first_session", {{"action", action}});
}

}  // namespace vq
