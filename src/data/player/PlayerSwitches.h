#pragma once

namespace vq {

/// The part of `DataManager` that keeps the settings, the daily-gift flag and the two arena tickets.
class PlayerSwitches {
public:
    bool isNotification() const;
    void SetIsNotification(bool on);
    bool isVibrateOn() const;
    void SetIsVibrateOn(bool on);
    bool isSoundOn() const;
    void SetIsSoundOn(bool on);
    bool isMusicOn() const;
    void SetIsMusicOn(bool on);

    /// Today's login gift has been taken.
    bool isCollectDailyGift() const;
    void SetIsCollectDailyGift(bool taken);

    /// The setters clamp to between none and a day's allowance.
    int TournamentTicket() const;
    void SetTournamentTicket(int tickets);
    int BossModeTicket() const;
    void SetBossModeTicket(int tickets);
};

}  // namespace vq
