#pragma once

#include "platform/scene/Component.h"

namespace vq {

class Image;
class Text;

/// The cool-down overlay of a skill button.
class CoolDownSkill {
public:
    static void describe(Schema<CoolDownSkill>& schema);

    /// Starts or clears it. Does nothing in the tutorial fight.
    void Active(float seconds, bool enable);
    void OnUpdate(float deltaTime);
    bool Enable() const { return running; }

private:
    Ref<Object> objCoolDown;
    Ref<Image> imgCoolDown;
    Ref<Text> txtCoolDown;
    bool running = false;
    float secondsLeft = 0;
    float totalSeconds = 0;
};

}  // namespace vq
