/*
 * Sets up and moves three rushes whose hits land in a circle around the owner. Launch prepares the
 * record, the direction or the tweens, and Run then looks for hits through CheckHit. The cyclone
 * adds no movement and holds its hits back during the wind-up. The wave shifts itself, its owner
 * and a struck victim by one shared step, while the pounce leaves the motion to two tweens of
 * equal length.
 */
#include "skills/rushes/Rush.h"

#include "data/match/GameManager.h"
#include "data/match/HumanFighter.h"
#include "fighters/BaseCharacter.h"
#include "match/stage/MapInfo.h"
#include "platform/scene/Schema.h"

namespace vq {

namespace {

constexpr int kFlurryShares = 5;
constexpr float kCarryMargin = 40;

void Shift(Object& object, Vec2 step) {
    object.SetPosition(object.Position() + step);
}

}  // namespace

VQ_COMPONENT(UltraCycloneRush);
VQ_COMPONENT(UltraWaveRush);
VQ_COMPONENT(UltraPounceRush);

void Rush::describe(Schema<Rush>& schema) {
    schema.Base<MultiHitSkill>();
    VQ_FIELDS(height);
}

// The centre is the owner and not the skill's own object, so the circle follows the owner wherever
// a rush takes it.
physics::Contacts Rush::Reach() const {
    return CircleAt(owner->Position(), height);
}

void Rush::PlayHitSound() const {
    if (hitData) owner->PlaySound(hitData->hitSound);
}

void UltraCycloneRush::describe(Schema<UltraCycloneRush>& schema) {
    schema.Base<Rush>();
    VQ_FIELDS(delay);
}

void UltraCycloneRush::Launch() {
    Rush::Launch();
    SplitRecord();
    WindUp(delay);
}

// The victim scales these shares by level once more, so the record's own damage has to be small.
void UltraCycloneRush::SplitRecord() {
    hitNormal = hitData;
    if (!hitData) return;
    // The split starts from the damage worked out for the fighter's level, not from the raw
    // `dame`. With 103, hitNormal gets 103 / 5 = 20 and hitData keeps 103 % 5 = 3.
    const int damage = hitData->getDamage(Shared<HumanFighter>().level, GameManager::I().player());
    hitNormal->dame = damage / kFlurryShares;
    hitNormal->pushForce /= kPushDivisor;
    hitData->dame = damage % kFlurryShares;
}

void UltraCycloneRush::Run() {
    if (!IsWindingUp()) CheckHit();
}

void UltraWaveRush::describe(Schema<UltraWaveRush>& schema) {
    schema.Base<Rush>();
    VQ_FIELDS(speed, timeLeft);
}

void UltraWaveRush::Launch() {
    Rush::Launch();
    // Fixed for the whole rush, so an owner that turns on the way does not bend its path.
    moveDirect = owner->Right();
    EndAfter(timeLeft);
}

void UltraWaveRush::Run() {
    CheckHit();
    // CheckHit may just have ended the skill, and an ended rush must not push anyone further.
    if (!isEndSkill && IsLive()) Carry();
}

void UltraWaveRush::Carry() {
    const MapInfo& stage = MapInfo::Current();
    const float x = object().Position().x;
    // Near either edge nobody is moved: with the left edge at -500, the carrying stops at x = -460
    // or below. Hits are still checked there.
    if (x <= stage.left + kCarryMargin || x >= stage.right - kCarryMargin) return;

    const Vec2 step = moveDirect * speed * Time().delta;
    Shift(object(), step);
    Shift(owner->object(), step);
    if (hitTime == 0) return;
    // The victim is ahead of the rush, and would leave the stage first.
    Object& victim = owner->_oppenent->object();
    const Vec2 carried = victim.Position() + step;
    victim.SetPosition({std::clamp(carried.x, stage.left, stage.right), carried.y});
}

void UltraPounceRush::describe(Schema<UltraPounceRush>& schema) {
    schema.Base<Rush>();
    VQ_FIELDS(speed, space);
}

void UltraPounceRush::Launch() {
    Rush::Launch();
    const Vec2 target = GetTargetPos();
    // The time follows from the clamped distance, so a leap cut short by the stage's edge keeps
    // its speed: 300 units at 600 take 0.5 seconds, 150 take 0.25.
    const float seconds = Distance(object().Position(), target) / speed;
    tween::Move(object(), target, seconds);
    // Kept in a field so that CleanUp can stop the owner's flight when the skill ends early.
    ownerLeap = tween::Move(owner->object(), target, seconds);
    EndAfter(seconds);
}

Vec2 UltraPounceRush::GetTargetPos() const {
    const MapInfo& stage = MapInfo::Current();
    const Vec2 ahead = object().Position() + object().Right() * space;
    return {std::clamp(ahead.x, stage.left, stage.right), std::clamp(ahead.y, stage.ground, stage.sky)};
}

}  // namespace vq
