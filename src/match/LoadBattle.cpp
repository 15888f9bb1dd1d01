/*
 * Picks the scene by whether the fight is a team battle, and hands the callback on to the veil's
 * loading.
 */
#include "match/LoadBattle.h"

#include "data/match/GameManager.h"
#include "platform/scene/Schema.h"
#include "shell/SceneIndex.h"

namespace vq {

VQ_COMPONENT(LoadBattle);

void LoadBattle::EnterBattle(Action callback) {
    const bool isSquadFight = IsTeamBattle();
    LoadScene(isSquadFight ? SceneIndex::Battle3vs3 : SceneIndex::Battle, std::move(callback));
}

}  // namespace vq
