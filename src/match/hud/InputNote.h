#pragma once

#include "data/SingletonMono.h"
#include "platform/render/Sprite.h"
#include "skills/interface/CoolDownSkill.h"

namespace vq {

class TouchButton;

/// The lock of one skill button.
class LockInput {
public:
    static void describe(Schema<LockInput>& schema);

    /// Locked.
    bool Enable() const { return enable; }
    void SetEnable(bool locked);

    Sprite spriteLock;
    Sprite normalSprite;

private:
    Ref<TouchButton> touchButtonSprite;
    Refs<Object> whenLocked;
    Refs<Object> whenReady;
    bool enable = false;
};

/// The state of the skill buttons, and the notices that float up over the fight.
class InputNote : public SingletonMono<InputNote> {
public:
    static void describe(Schema<InputNote>& schema);

    void ShowNoti(std::string noti);
    /// Gives the two skill buttons the active hero's pictures.
    void SetIconSkill();

    void Start() override;

    LockInput lockUltra;
    LockInput lockKame;
    LockInput lockKi;
    LockInput lockFlash;
    CoolDownSkill coolDownKame;
    CoolDownSkill coolDownUltra;

private:
    Ref<Text> txtNoti;
    Ref<Object> lastNoti;
};

}  // namespace vq
