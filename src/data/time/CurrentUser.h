#pragma once

#include <array>
#include <memory>

#include "data/time/LifeSystemTask.h"
#include "data/time/Schedules.h"

namespace vq {

/// The profile: the game's timed state, which is the energy and the eleven countdowns.
class CurrentUser {
public:
    CurrentUser();

    /// The profile in use. `ProfileAssistant` loads it; asking sooner does too.
    static CurrentUser& main();
    /// Replaces the profile in use, and starts its tasks on the clock.
    static void SetMain(std::unique_ptr<CurrentUser> user);

    OnlineRewardSchedule onlineRewardSchedule{*this};
    FreeCoinSchedule _freeCoinSchedule{*this};
    FreeCoinVideoSchedule _freeCoinVideoSchedule{*this};
    FreeGemSchedule _freeGemSchedule{*this};
    FreeGemVideoSchedule _freeGemVideoSchedule{*this};
    CommonChestSchedule _CommonChestSchedule{*this};
    EpicChestSchedule _EpicChestSchedule{*this};
    OnedaySchedule _OnedaySchedule{*this};
    FreeSpinVideoSchedule _FreeSpinVideoSchedule{*this};
    X2SuperSaleSchedule _X2SuperSaleSchedule{*this};
    SaleHeroSchedule _SaleHeroSchedule{*this};
    LifeSystemTask lifeSystem{*this};

    std::string name;
    std::string userID;
    std::string hardwareID;
    std::optional<DateTime> lastSave;

    void Save();

    /// The profile as XML, and back. Null when the text is not a whole profile.
    std::string Serialize();
    static std::unique_ptr<CurrentUser> Deserialize(std::string_view text);
    /// The same as JSON, which the game does not store.
    std::string SerializeJSON();
    static std::unique_ptr<CurrentUser> DeserializeJSON(std::string_view text);

    /// Orders profiles by their last save; one that was never saved comes first.
    int CompareTo(const CurrentUser& other) const;

private:
    static constexpr const char* kLifeElement = "life";
    static constexpr const char* kLastSave = "lastSave";

    /// In their stored order.
    std::array<CountdownTask*, 11> Countdowns();
    void Initialize();
};

}  // namespace vq
