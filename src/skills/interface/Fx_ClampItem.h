#pragma once

#include "platform/scene/Component.h"

namespace vq {

class ParticleSystem;
class Text;

/// One icon of a reward on its way to a counter. It destroys itself afterwards. Template: ui/fx/Claim.
class Fx_ClampItem : public Component {
public:
    static void describe(Schema<Fx_ClampItem>& schema);

    /// From a point on the canvas to a position in the parent; `done` runs on arrival.
    void OnRun(Vec2 from, Vec2 to, float duration, float delay, Action done, int value);

private:
    void Fly(Vec2 to, float duration, float delay);
    Sequence Finish();

    Ref<Object> icon;
    Ref<ParticleSystem> particleDone;  ///< Optional, as is the text.
    Ref<Text> txtValue;
    bool useScaleIcon = false;  ///< The icon swells for a second before it leaves.
    Action arrived;
};

}  // namespace vq
