#pragma once

#include "data/time/ScheduledTask.h"

namespace vq {

class CurrentUser;

/// The energy that pays for campaign fights. It refills by itself, also while the game is closed.
class LifeSystemTask : public ScheduledTask {
public:
    static constexpr int MaxLife = 100;
    static constexpr int TimeLife = 3;  ///< Minutes for one point.
    static constexpr TimeSpan cooldownTime{TimeLife * TimeSpan::kTicksPerMinute};

    explicit LifeSystemTask(CurrentUser& user) : ScheduledTask("Life"), user(user) {}

    std::optional<DateTime> nextLifeTime;  ///< Empty while nothing refills.
    std::optional<DateTime> unlimitedLivesEnd;

    int LifeCurrent() const;
    void SetLifeCurrent(int life);
    /// A negative amount spends. Energy may rise above `MaxLife`, and then does not refill.
    void AddLife(int life);
    void Refuel();
    void SetUnlimitedLives(int hours, int minutes);

    bool IsFull() const { return !nextLifeTime || LifeCurrent() >= MaxLife; }
    bool HasLife() const { return GetUnlimitedHours() > 0 || LifeCurrent() > 0; }
    float GetUnlimitedHours() const;
    /// How far the next point has come, from 0 to 1.
    float GetLifeProgression() const;
    /// The time to the next point, or to the end of unlimited energy.
    std::string GetTimer() const;

    std::vector<StoredTime> StoredTimes() override {
        return {{"time", &nextLifeTime}, {"unlimited", &unlimitedLivesEnd}};
    }

private:
    std::optional<NextCall> OnStart(DateTime time) override;
    void OnDue();
    void UpdateUnlimited(DateTime now);
    void CatchUp(DateTime now);
    void StartRefill();
    void CallAt(DateTime time) { SetNextCall({this, &LifeSystemTask::OnDue}, time); }
    bool IsWaitingForPoint() const;
    void UpdateNotification() const;

    CurrentUser& user;
};

}  // namespace vq
