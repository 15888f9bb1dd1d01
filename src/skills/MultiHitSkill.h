#pragma once

#include "skills/BaseSkill.h"
#include "skills/MultiHit.h"

namespace vq {

/// A skill that deals `hitCount` lighter hits while it touches the opponent, and then a final one that ends the move.
class MultiHitSkill : public BaseSkill, public MultiHit {
public:
    static void describe(Schema<MultiHitSkill>& schema);

    std::string Flaw() const override;

protected:
    void Launch() override;

    /// Strikes the fighter that `Reach` meets, if any.
    void CheckHit();
    virtual physics::Contacts Reach() const { return {}; }
    virtual void Touch(const Target& target);
    virtual Prefab LighterFx() const;
    virtual void OnStruck() {}
    virtual void OnFinalHit() { Report(News::Ended); }

    /// Holds the hits back for so many seconds, with the camera on the player.
    void WindUp(float seconds);
    bool IsWindingUp() const { return windingUp.IsRunning(); }
    /// Ends the move a moment after so many seconds, whether or not it has struck.
    void EndAfter(float seconds);

    /// For a constructor: takes the two records of an ultimate move and not those of an ultra.
    void UseUltimateRecords();

    int hitCount = 5;
    bool isOneHit = false;
    HitDataIndexName hitName = HitDataIndexName::ULTRA_MOVE;
    HitDataIndexName hitNormalName = HitDataIndexName::ULTIMATE_MOVE_LOSE;
    bool lighterFxOnVictim = false;  ///< Shown at the victim's centre, and not at the point of contact.
    bool finalFxOnVictim = false;

    Blow hitData;
    Blow hitNormal;
    bool isEndSkill = false;

private:
    TimerHandle windingUp;
};

}  // namespace vq
