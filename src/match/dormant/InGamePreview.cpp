/*
 * Shows two chosen fighters on the stage that sits on its own object, reusing the pairing and
 * start sequence of the base controller. The ids are set beforehand through playerId and npcId,
 * which hand out references into one shared PreviewCast, and Start reads them. As Start replaces
 * the base version, no team is remembered and no pending result is stored.
 */
#include "match/dormant/InGamePreview.h"

#include "fighters/dormant/PreviewFighters.h"
#include "match/stage/MapInfo.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Schema.h"
#include "skills/camera/CameraFxHandle.h"

namespace vq {
namespace {

struct PreviewCast {
    int playerId = 0;
    int npcId = 0;
};

// IsHuman decides both the hero flag and the mark, so the caller names only the control type.
template <class Control>
Control& Place(const Prefab& prefab, int id, MapInfo& stage) {
    auto& fighter = Instantiate(prefab).Get<Control>();
    fighter.InitFighter({id}, fighter.IsHuman());
    fighter.moveHandler->mapInfo = stage;
    fighter.object().SetPosition((fighter.IsHuman() ? stage.p1SpawmPoint : stage.p2SpawmPoint)->Position());
    return fighter;
}

}  // namespace

VQ_COMPONENT(InGamePreview);
VQ_COMPONENT(BattleView);

int& InGamePreview::playerId() {
    return Shared<PreviewCast>().playerId;
}

int& InGamePreview::npcId() {
    return Shared<PreviewCast>().npcId;
}

void InGamePreview::Start() {
    currentMap = object().Get<MapInfo>();
    playerP1 = Place<PlayerControl>({"Characters/dormant/PlayerPreview"}, playerId(), *currentMap);
    npcP2 = Place<NpcControl>({"Characters/dormant/NpcPreview"}, npcId(), *currentMap);
    PairFighters();
    CameraFxHandle::I().SetP(playerP1->object(), npcP2->object());
    StartSequence(StartFight());
}

}  // namespace vq
