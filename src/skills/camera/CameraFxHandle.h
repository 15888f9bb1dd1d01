#pragma once

#include "data/SingletonMono.h"

namespace vq {

class Camera;
class CameraShake;
class MapInfo;

/// The battle's camera rig. It frames both fighters, zooms out as they part, stays inside the stage, and closes in on
/// one of them during skills. Sizes are half the view's height.
class CameraFxHandle : public SingletonMono<CameraFxHandle> {
public:
    static void describe(Schema<CameraFxHandle>& schema);

    /// Binds the fighters' objects and the stage; nothing moves before.
    void SetP(Object& p1, Object& p2);
    /// Ends any focus and its slow motion.
    void ResetShow();
    /// Focuses on one fighter. A size of 0 keeps the last one.
    void ShowP1(float orthographicSize, bool slow) { Focus(playerP1, orthographicSize, slow); }
    void ShowP2(float orthographicSize, bool slow) { Focus(npcP2, orthographicSize, slow); }
    /// Holds the view at this size until `ResetShow`. Ignored unless above 0.
    void ChangeOrthographicMaxSize(float orthographicSize);
    /// Jumps to where the rig is heading.
    void Flash();
    void ShakeNormal();
    void ShakeShort();

    bool showOnlyP1() const { return focus && focus == playerP1; }
    bool showOnlyP2() const { return focus && focus == npcP2; }

    void LateUpdate() override;

    // The visible part of the world, as of the last step.
    float top = 0;
    float bottom = 0;
    float left = 0;
    float right = 0;
    bool skipUseFightSpace = false;  ///< A skill is running, and fighters may leave the view.

private:
    bool IsBound() const { return playerP1 && npcP2 && mapInfo; }
    void Focus(Ref<Object> fighter, float orthographicSize, bool slow);
    /// Where the two framed fighters stand: the same place during a focus.
    std::pair<Vec2, Vec2> Framed() const;
    float TargetSize(bool fighting) const;
    Vec2 TargetPosition() const;
    Vec2 KeptOnStage(Vec2 centre) const;
    void PublishView();

    float orthographicSizeStart = 100;  ///< Of a focus, and outside the fight.
    float orthographicSizeMin = 100;
    float orthographicSizeMax = 150;
    float minCamWidth = 180;  ///< The fighters' distance at which zooming out starts,
    float maxCamWidth = 400;  ///< and at which it ends.
    float smoothChangeSize = 0.3f;
    float smoothShowP1 = 0.15f;
    float smoothMove = 0.2f;
    float smoothMoveP1 = 0.1f;
    float floorShare = 0;  ///< How much of the view's height may lie below the ground, to keep feet clear of the HUD.
    float floorDepth = 0;  ///< The most that this may come to: as far down as the stages are painted.

    Ref<Camera> mainCamera;
    Ref<CameraShake> shake;
    Ref<MapInfo> mapInfo;
    Ref<Object> playerP1;
    Ref<Object> npcP2;
    Ref<Object> focus;
    float _orthographicSizeMin = 0;
    float _orthographicSizeMax = 0;
    float _zoomSize = 0;
    float smoothOrthographic = 0;
    Vec2 _smoothVelo;
};

/// Stands in for the rig in preview scenes, and does nothing.
class CameraFxHandlePreview : public Component {};

}  // namespace vq
