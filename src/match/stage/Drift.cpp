#include "match/stage/Drift.h"

#include "platform/scene/Schema.h"

namespace vq {

VQ_COMPONENT(Drift);

void Drift::describe(Schema<Drift>& schema) {
    VQ_FIELDS(bob, lean, period, spin);
}

void Drift::Update() {
    // Each piece takes its phase from its place, so that neighbours do not move in step.
    const double phase = 2 * kPi * Time().now / period + rest.x;
    object().at.y = rest.y + bob * float(std::sin(phase));
    object().angle = lean * float(std::cos(phase)) + float(std::fmod(spin * Time().now, 360));
}

}  // namespace vq
