/*
 * Turns a disc to a segment chosen by the caller and hands over the prize once it has stopped. The
 * held prize doubles as the spinning state: Spin fills the hold, Turn empties it at the end, and
 * OnDisable pays it if the wheel goes away first. Between spins Update lets the disc rest and then
 * sway.
 */
#include "shop/wheel/PrizeWheel.h"

#include <cmath>

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/Schema.h"
#include "platform/tween/Tween.h"
#include "platform/ui/ClipPlayer.h"
#include "shell/audio/AudioManager.h"

namespace vq {
namespace {

constexpr int kFullTurn = 360;
constexpr int kSegmentAngle = kFullTurn / PrizeWheel::kSegments;
// Must stay below 22.5 degrees, half a segment, or the disc could stop on a neighbour.
constexpr int kMostOffCentre = 10;
constexpr int kFewestTurns = 12;
constexpr int kMostTurns = 17;
constexpr float kSpinSeconds = 5.5f;
constexpr float kPauseBeforePrize = 0.5f;
constexpr std::array kEases{Ease::OutSine,  Ease::OutQuad, Ease::OutCubic, Ease::OutQuart,
                            Ease::OutQuint, Ease::OutExpo, Ease::OutCirc};

constexpr float kSwayAngle = 10;
constexpr float kSwaySeconds = 3;
constexpr float kRestSeconds = 3;
constexpr float kReturnSpeed = 120;  // Degrees a second, from a prize back into the sway.

float SwayAngle(double time) {
    // Rises from 0 to 1 in three seconds and falls back in the next three; the smoothing slows the
    // disc at both ends. The angle is -10 at 0 s, 0 at 1.5 s and 10 at 3 s.
    const float across = float(std::abs(std::remainder(time / kSwaySeconds, 2.0)));
    return Lerp(-kSwayAngle, kSwayAngle, across * across * (3 - 2 * across));
}

}  // namespace

VQ_COMPONENT(PrizeWheel);

void PrizeWheel::describe(Schema<PrizeWheel>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(disc, lights, pointer);
}

int PrizeWheel::SegmentAt(float angle) {
    const int steps = int(std::lround(angle / kSegmentAngle));
    // The remainder of a negative number is negative in C++, hence the added 8: -4189 degrees
    // gives -93 steps, then -5, and finally segment 3.
    return (steps % kSegments + kSegments) % kSegments;
}

int PrizeWheel::SegmentUnderPointer() const {
    return SegmentAt(disc->angle);
}

void PrizeWheel::Spin(int segment, const Owed& prize, Callback<Owed> show) {
    // Held before the sequence starts, so IsSpinning is true at once and OnDisable can already pay
    // the prize.
    held.Hold(prize);
    AudioManager::I().PlaySound(MenuSoundIndex::SPIN);
    StartSequence(Turn(segment, std::move(show)));
}

Sequence PrizeWheel::Turn(int segment, Callback<Owed> show) {
    const int offCentre = VisualRandom().Range(-kMostOffCentre, kMostOffCentre);
    const int turns = VisualRandom().Range(kFewestTurns, kMostTurns + 1);
    // Segment 3, 4 degrees off centre, with 12 turns gives 135 - 4 - 4320 = -4189. Whole turns do
    // not alter the segment.
    const float rest = float(segment * kSegmentAngle - offCentre - turns * kFullTurn);
    const Tween turning =
        tween::Rotate(*disc, rest, kSpinSeconds).SetEase(kEases[VisualRandom().Range(0, Count(kEases))]);
    lights->Play("Spin");
    while (turning.IsRunning()) co_await NextFrame();

    lights->Play("Win");
    co_await Seconds(kPauseBeforePrize);
    swaysFrom = Time().now + kRestSeconds;
    // The hold is empty if OnDisable has paid already, and this check keeps the prize from being
    // handed out twice.
    if (!held.IsEmpty()) show(held.TakeFirst());
}

void PrizeWheel::Update() {
    if (!IsSpinning()) Sway();
    const int segment = SegmentUnderPointer();
    // The exchange comes first so that lastSegment is also kept up while swaying; otherwise a new
    // spin could start with a false flick.
    if (std::exchange(lastSegment, segment) != segment && IsSpinning()) pointer->Play("Flick");
}

void PrizeWheel::Sway() {
    // Drops the whole turns, so -4189 becomes 131 and the disc returns by a short way instead of
    // unwinding the spin.
    const float angle = std::remainder(disc->angle, float(kFullTurn));
    disc->angle =
        Time().now < swaysFrom ? angle : MoveTowards(angle, SwayAngle(Time().now), kReturnSpeed * Time().delta);
}

void PrizeWheel::OnDisable() {
    if (held.IsEmpty()) return;
    tween::Kill(*disc);
    held.PayOff();
}

}  // namespace vq
