#pragma once

#include "data/time/CountdownTask.h"

/// The profile's eleven countdowns.
namespace vq {

struct OnlineRewardSchedule : CountdownTask {
    explicit OnlineRewardSchedule(CurrentUser& user);
};

struct FreeCoinSchedule : CountdownTask {
    explicit FreeCoinSchedule(CurrentUser& user);
    void OnRestarted() override;
};

struct FreeCoinVideoSchedule : CountdownTask {
    explicit FreeCoinVideoSchedule(CurrentUser& user);
};

struct FreeGemSchedule : CountdownTask {
    explicit FreeGemSchedule(CurrentUser& user);
    void OnRestarted() override;
};

struct FreeGemVideoSchedule : CountdownTask {
    explicit FreeGemVideoSchedule(CurrentUser& user);
};

struct CommonChestSchedule : CountdownTask {
    explicit CommonChestSchedule(CurrentUser& user);
    void OnRestarted() override;
};

struct EpicChestSchedule : CountdownTask {
    explicit EpicChestSchedule(CurrentUser& user);
    void OnRestarted() override;
};

struct FreeSpinVideoSchedule : CountdownTask {
    explicit FreeSpinVideoSchedule(CurrentUser& user);
};

/// The game day, whose end brings the daily reset.
struct OnedaySchedule : CountdownTask {
    explicit OnedaySchedule(CurrentUser& user);
    /// The expiry stays until the reset has run; without it the next start would begin a day with no reset.
    void OnExpired() override {}
};

/// The doubled-currency sale.
struct X2SuperSaleSchedule : CountdownTask {
    explicit X2SuperSaleSchedule(CurrentUser& user);
    void OnRestarted() override;
};

/// The hero sale's window.
struct SaleHeroSchedule : CountdownTask {
    explicit SaleHeroSchedule(CurrentUser& user);
};

}  // namespace vq
