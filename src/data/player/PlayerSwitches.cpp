/*
 * Each getter reads the preference store and each setter writes to it at once, so the class holds
 * no state of its own and a new value shows in the next read. Two small helpers bind a store key
 * to its default and do the conversion that the public methods forward to.
 */
#include "data/player/PlayerSwitches.h"

#include <algorithm>

#include "data/GameConfig.h"
#include "platform/storage/Preferences.h"

namespace vq {

namespace {

// Kept as an integer: true is written as 1 and false as 0. A missing key gives the default, and a
// stored number other than 1 reads as off.
struct Switch {
    const char* key;
    bool byDefault;

    bool Get() const { return Prefs().GetInt(key, byDefault) == 1; }
    void Set(bool on) const { Prefs().SetInt(key, on); }
};

// A missing key counts as a full allowance. Only Set clamps, so Set(-1) stores 0, while Get
// returns the stored number as it is.
struct Tickets {
    const char* key;
    int allowance;

    int Get() const { return Prefs().GetInt(key, allowance); }
    void Set(int count) const { Prefs().SetInt(key, std::clamp(count, 0, allowance)); }
};

constexpr Switch kNotifications{"NotificationOn", true};
constexpr Switch kVibration{"VibrateOn", true};
constexpr Switch kSound{"SoundOn", true};
constexpr Switch kMusic{"MusicOn", true};
constexpr Switch kDailyGift{"isCollectDailyGift", false};
constexpr Tickets kTournament{"morvask.tournament.ticket", GameConfig::MAX_TOURNAMENT_TICKET};
constexpr Tickets kBossMode{"morvask.bossmode.ticket", GameConfig::MAX_BOSSMODE_TICKET};

}  // namespace

bool PlayerSwitches::isNotification() const {
    return kNotifications.Get();
}

void PlayerSwitches::SetIsNotification(bool on) {
    kNotifications.Set(on);
}

bool PlayerSwitches::isVibrateOn() const {
    return kVibration.Get();
}

void PlayerSwitches::SetIsVibrateOn(bool on) {
    kVibration.Set(on);
}

bool PlayerSwitches::isSoundOn() const {
    return kSound.Get();
}

void PlayerSwitches::SetIsSoundOn(bool on) {
    kSound.Set(on);
}

bool PlayerSwitches::isMusicOn() const {
    return kMusic.Get();
}

void PlayerSwitches::SetIsMusicOn(bool on) {
    kMusic.Set(on);
}

bool PlayerSwitches::isCollectDailyGift() const {
    return kDailyGift.Get();
}

void PlayerSwitches::SetIsCollectDailyGift(bool taken) {
    kDailyGift.Set(taken);
}

int PlayerSwitches::TournamentTicket() const {
    return kTournament.Get();
}

void PlayerSwitches::SetTournamentTicket(int tickets) {
    kTournament.Set(tickets);
}

int PlayerSwitches::BossModeTicket() const {
    return kBossMode.Get();
}

void PlayerSwitches::SetBossModeTicket(int tickets) {
    kBossMode.Set(tickets);
}

}  // namespace vq
