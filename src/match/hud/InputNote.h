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
    /// An empty picture leaves the one that is there.
    void SetSprites(const Sprite& normal, const Sprite& locked);

private:
    Sprite spriteLock;
    Sprite normalSprite;
    Ref<TouchButton> touchButtonSprite;
    Refs<Object> whenLocked;
    Refs<Object> whenReady;
    bool enable = false;
};

/// The state of the skill buttons, and the notices that float up over the fight.
class InputNote : public SingletonMono<InputNote> {
public:
    static void describe(Schema<InputNote>& schema);

    /// The level, from 0, that opens the active hero's ultra move.
    static int UltraLevel();

    void ShowNoti(std::string noti);
    /// While big words cross the middle of the screen, where the notices float up, none is shown: those that are up
    /// are taken down, and new ones are dropped.
    void HoldNotices(bool held);
    /// Gives the two skill buttons the active hero's pictures.
    void SetIconSkill();

    void Start() override;

    LockInput lockUltra;
    LockInput lockBeam;
    LockInput lockKi;
    LockInput lockFlash;
    CoolDownSkill coolDownBeam;
    CoolDownSkill coolDownUltra;

private:
    Ref<Text> txtNoti;
    Refs<Object> notices;  ///< Those shown, until they go.
    bool noticesHeld = false;
};

}  // namespace vq
