#pragma once

#include "skills/MultiHit.h"
#include "skills/Striker.h"

namespace vq {

class BaseSkill;

/// One projectile of a volley or a two-stage skill. It waits for its turn, flies straight and strikes what its circle
/// meets. Once in flight it needs its skill no longer.
class SkillUnit : public Striker, public MultiHit {
public:
    static void describe(Schema<SkillUnit>& schema);

    struct Orders {
        Vec2 from;
        Vec2 direction{1, 0};
        Blow blow;
        float startTime = 0;
        Action onEndHit;  ///< After the last hit; never when the unit leaves without it.
    };

    void Init(BaseSkill& skill, BaseCharacter& owner_, Orders orders);
    /// Takes it off the field, unless it has since been handed to another skill.
    void Withdraw(const BaseSkill& skill);
    bool isRuning() const { return running; }

    void Update() override;
    void OnDisable() override;

protected:
    int hitCount = 1;  ///< The damage is shared out between the hits.
    float timeLeft = 2;
    bool burstsOnGround = false;
    bool endsWithOwner = false;  ///< Leaves when its owner has fallen or won.

private:
    void Run();
    void Touch(const Target& target);
    bool IsSpent() const;

    float height = 10;  ///< The radius of the hit circle.
    float speed = 0;
    bool slowWhenHit = false;
    float slowSpeed = 0;
    Ref<Object> objMain;
    bool initActive = false;  ///< `objMain` shows while the unit waits.
    bool islockFlip = false;  ///< `objMain` stays level, whichever way the unit flies.

    Ref<BaseSkill> launcher;
    Blow hitData;
    Action OnEndHit;
    bool running = false;
    float currenSpeed = 0;
    float _timeLeft = 0;
};

/// Strikes once.
class UltraSkillUnit : public SkillUnit {};

/// Strikes several times.
class UltraSkillUnit1 : public SkillUnit {
public:
    static void describe(Schema<UltraSkillUnit1>& schema);

    UltraSkillUnit1() { endsWithOwner = true; }
};

/// Falls until it strikes or meets the ground.
class FallingUnit : public SkillUnit {
public:
    FallingUnit() {
        burstsOnGround = true;
        timeLeft = 10;
    }
};

}  // namespace vq
