#pragma once

#include "skills/BaseSkill.h"

namespace vq {

/// A small shot that flies straight and ends at the first thing in its way. Two that meet cancel each other.
class KiShot : public BaseSkill {
public:
    static void describe(Schema<KiShot>& schema);

    void GetDestroy() override { ReturnToPool(); }
    std::string Flaw() const override;

protected:
    explicit KiShot(HitDataIndexName hitName) : hitName(hitName) {}

private:
    void Launch() override;
    void Run() override;
    void Burst(const physics::Contact& contact);

    float moveSpeed = 500;
    float lifeTime = 5;
    HitDataIndexName hitName;
    Blow hitData;
};

class KiBlast : public KiShot {
public:
    KiBlast() : KiShot(HitDataIndexName::NORMAL_MOVE) {}
};

class CounterKi : public KiShot {
public:
    CounterKi() : KiShot(HitDataIndexName::COUNTER_ATK) {}
};

}  // namespace vq
