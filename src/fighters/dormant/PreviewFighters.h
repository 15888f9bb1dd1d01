// Fighters for showing a hero's skills outside a real fight: nobody is hurt, and nothing takes the screen.
#pragma once

#include "fighters/NpcControl.h"
#include "fighters/PlayerControl.h"
#include "fighters/body/FighterMoveController2D.h"

namespace vq {

/// A mover that ignores the camera's sides, and is handed its stage by its owner.
class FighterMoveController2DPreview : public FighterMoveController2D {
public:
    void Awake() override;

protected:
    Rect Limits() const override;
};

/// A base for a fighter that moves that way.
class BaseCharacterPreview : public BaseCharacter {
public:
    FighterMoveController2DPreview& PreviewMover() const { return object().Get<FighterMoveController2DPreview>(); }
};

/// A hero who stands, and casts the ki shot, the ultimate and the ultra.
class PlayerControlPreview : public PlayerControl {
public:
    void OnGetHit(const HitData&, Vec2) override {}

protected:
    void MakeFSM() override;
    void BindHud() override {}
    void OnDead() override { isIEDead = true; }
};

/// A target that reels from hits, loses no health and decides nothing.
class NpcControlPreview : public NpcControl {
protected:
    void MakeFSM() override;
    void BindHud() override {}
    void OnDead() override { isIEDead = true; }
    void OnUpdateHP() override {}
    int DamageOf(const HitData&, bool) const override { return 0; }
};

}  // namespace vq
