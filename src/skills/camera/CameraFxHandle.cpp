/*
 * Frames both fighters, or the one in focus, and publishes the view's edges for others to read.
 * SetP hands over the fighters and the stage; LateUpdate then works out a target position and
 * size, eases the camera towards them and calls PublishView last, so that the edges match the
 * moved camera. Focus and ChangeOrthographicMaxSize change working values, which ResetShow
 * restores from the configured ones.
 */
#include "skills/camera/CameraFxHandle.h"

#include "data/match/LessonFlags.h"
#include "match/battle/InGameManager.h"
#include "match/stage/MapInfo.h"
#include "platform/render/Camera.h"
#include "platform/scene/Schema.h"
#include "skills/camera/CameraShake.h"

namespace vq {

namespace {

constexpr float kSlowMotion = 0.75f;
constexpr float kTutorialWidening = 1.2f;
constexpr float kStageMargin = 20;
/// How far inside the view the first fighter is kept when the second is out of it.
constexpr Vec2 kEdgeInset{5, 20};

/// A frozen game stays frozen: the pause and revive screens end that themselves.
void SetTimeScale(float scale) {
    if (Time().scale != 0) Time().scale = scale;
}

// While the second is in view, the centre is the midpoint. Otherwise the first is held near the
// edge that faces away from the second: with centre 0, half 100 and inset 5, fighters at 80 and
// 150 give 80 + 100 - 5 = 175, a view from 75 to 275.
float CentreBetween(float first, float second, float centre, float half, float inset) {
    if (std::abs(second - centre) <= half) return (first + second) / 2;
    return first > second ? first - half + inset : first + half - inset;
}

}  // namespace

VQ_COMPONENT(CameraFxHandle);
VQ_COMPONENT(CameraFxHandlePreview);

void CameraFxHandle::describe(Schema<CameraFxHandle>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(orthographicSizeStart, orthographicSizeMin, orthographicSizeMax, minCamWidth, maxCamWidth,
              smoothChangeSize, smoothShowP1, smoothMove, smoothMoveP1, floorShare, floorDepth, mainCamera, shake);
}

void CameraFxHandle::SetP(Object& p1, Object& p2) {
    mapInfo = MapInfo::Current();
    playerP1 = p1;
    npcP2 = p2;
    // Written directly, since SetTimeScale would leave a frozen game at 0.
    Time().scale = 1;
    ResetShow();
    if (TutorialFlags::isTutorial()) orthographicSizeMin *= kTutorialWidening;
    PublishView();
}

void CameraFxHandle::ResetShow() {
    SetTimeScale(1);
    focus = nullptr;
    _orthographicSizeMin = orthographicSizeMin;
    _orthographicSizeMax = orthographicSizeMax;
    _zoomSize = orthographicSizeStart;
}

void CameraFxHandle::Focus(Ref<Object> fighter, float orthographicSize, bool slow) {
    if (slow) SetTimeScale(kSlowMotion);
    if (orthographicSize > 0) _zoomSize = orthographicSize;
    focus = fighter;
}

void CameraFxHandle::ChangeOrthographicMaxSize(float orthographicSize) {
    // With both limits equal, the distance between the fighters no longer changes the size during
    // a fight.
    if (orthographicSize > 0) _orthographicSizeMin = _orthographicSizeMax = orthographicSize;
}

void CameraFxHandle::Flash() {
    // Jumps without easing; the published edges follow in a later LateUpdate.
    if (IsBound()) object().SetPosition(TargetPosition());
}

void CameraFxHandle::ShakeNormal() {
    if (shake) shake->Shake();
}

void CameraFxHandle::ShakeShort() {
    if (shake) shake->ShakeShort();
}

void CameraFxHandle::LateUpdate() {
    const InGameManager* battle = InGameManager::Find();
    if (!IsBound() || (battle && !battle->hideLoading)) return;

    const Vec2 target = TargetPosition();
    // Without a battle manager, the size is chosen as in a fight.
    const float size = TargetSize(!battle || battle->isFighting);
    mainCamera->halfHeight = SmoothDamp(mainCamera->halfHeight, size, smoothOrthographic,
                                        focus ? smoothShowP1 : smoothChangeSize, Time().delta);
    object().SetPosition(
        SmoothDamp(object().Position(), target, _smoothVelo, focus ? smoothMoveP1 : smoothMove, Time().delta));
    PublishView();
}

std::pair<Vec2, Vec2> CameraFxHandle::Framed() const {
    // A focused fighter stands in for both, which makes their distance 0 and their midpoint the
    // fighter itself.
    return {(focus ? focus : playerP1)->Position(), (focus ? focus : npcP2)->Position()};
}

float CameraFxHandle::TargetSize(bool fighting) const {
    const auto [a, b] = Framed();
    const float apart = InverseLerp(minCamWidth, maxCamWidth, std::abs(a.x - b.x));
    // With widths of 200 and 600, fighters 400 apart are halfway, so sizes of 100 and 200 give
    // 150.
    return Lerp(fighting && !focus ? _orthographicSizeMin : _zoomSize, _orthographicSizeMax, apart);
}

Vec2 CameraFxHandle::TargetPosition() const {
    const auto [a, b] = Framed();
    const Vec2 centre = object().Position(), half = mainCamera->HalfExtent();
    return KeptOnStage({CentreBetween(a.x, b.x, centre.x, half.x, kEdgeInset.x),
                        CentreBetween(a.y, b.y, centre.y, half.y, kEdgeInset.y)});
}

// Where the stage is smaller than the view, its right edge and its sky win.
Vec2 CameraFxHandle::KeptOnStage(Vec2 centre) const {
    const Vec2 half = mainCamera->HalfExtent();
    // At half height 100, a share of 0.2 gives 40; a floorDepth of 30 caps that at 30, and
    // kStageMargin keeps the result from going under 20.
    const float floorMargin = std::max(kStageMargin, std::min(floorShare * 2 * half.y, floorDepth));
    centre.x = std::max(centre.x, mapInfo->left - kStageMargin + half.x);
    centre.y = std::max(centre.y, mapInfo->ground - floorMargin + half.y);
    return {std::min(centre.x, mapInfo->right + kStageMargin - half.x),
            std::min(centre.y, mapInfo->sky + kStageMargin - half.y)};
}

void CameraFxHandle::PublishView() {
    const Rect view = Rect::Around(object().Position(), mainCamera->HalfExtent() * 2);
    left = view.min.x;
    bottom = view.min.y;
    right = view.max.x;
    top = view.max.y;
}

}  // namespace vq
