/*
 * Decides by the clock what a contact deals: nothing during a gap, then the planned lighter hits,
 * then the final one.
 */
#include "skills/MultiHit.h"

#include "platform/core/Math.h"
#include "platform/core/Time.h"

namespace vq {

void MultiHit::Restart(int lighterHits) {
    planned = lighterHits;
    hitTime = 0;
    // So far back that the first hit has no gap to wait for.
    lastHitTime = kNever;
}

MultiHit::Beat MultiHit::NextBeat() {
    const double waited = Time().now - lastHitTime;
    if (hitTime >= planned) return finalHitWaits && waited <= hitTimer ? Beat::Rest : Beat::Final;

    const float gap = useHitTimerCustom && InRange(hitTime, hitTimerCustom) ? hitTimerCustom[hitTime] : hitTimer;
    if (waited <= gap) return Beat::Rest;
    ++hitTime;
    lastHitTime = Time().now;
    return Beat::Lighter;
}

}  // namespace vq
