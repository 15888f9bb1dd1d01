#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/SingletonMono.h"
#include "platform/services/Analytics.h"
#include "shell/services/FirebaseMessage.h"
#include "shell/services/FirebaseRemote.h"

namespace vq {

/// Reports what the player does to the analytics service. Until that is ready everything is dropped.
class FirebaseAnalyticsManager : public SingletonMono<FirebaseAnalyticsManager> {
public:
    /// Not 0 once the first session is over.
    static constexpr const char* kFirstSessionKey = "first_session";

    static FirebaseAnalyticsManager& instance() { return I(); }

    bool IsInit = false;
    FirebaseRemote remote;
    FirebaseMessage message;

    /// Waits for the service, then logs the player in and fetches the remote values.
    Sequence OnStartFB();

    void LogEvent(std::string_view name, std::vector<AnalyticsParameter> parameters = {});
    void LogTexts(std::string_view name,
                  std::initializer_list<std::pair<std::string_view, std::string_view>> parameters);
    void OnSetProperty(std::string_view key, std::string_view value);

    /// Implausibly large sums of coins and gems are not reported.
    void earn_virtual_currency(std::string_view itemsID, std::string_view value, std::string_view action,
                               std::string_view location);
    void spend_virtual_currency(std::string_view itemsID, std::string_view value, std::string_view action,
                                std::string_view location);
    /// `level` is the campaign's progress unless given.
    void videoAds(std::string_view location, std::optional<int> level = std::nullopt);
    /// `status` is "win" or "lose". The rigged level is not reported.
    void winrate(std::string_view level, std::string_view status, std::string_view firstWinCount);
    void winrate_3v3(std::string_view level, std::string_view status, std::string_view firstWinCount);
    void winrateTournament(std::string_view status);
    void hero_profile(int hero, std::string_view level);
    void tutorial_begin() { LogEvent("tutorial_begin"); }
    void tutorial_complete() { LogEvent("tutorial_complete"); }
    void FirstSession(std::string_view action);

private:
    void Initialize();
    void LogCurrency(std::string_view name, std::string_view itemsID, std::string_view value, std::string_view action,
                     std::string_view location);
    void LogFight(std::string_view name, std::string_view level, std::string_view status,
                  std::string_view firstWinCount);
};

}  // namespace vq
