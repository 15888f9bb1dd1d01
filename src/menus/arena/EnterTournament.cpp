/*
 * Silences the music and sets tournament mode before it asks for the veiled switch of view.
 */
#include "menus/arena/EnterTournament.h"

#include "data/match/GameManager.h"
#include "shell/audio/AudioManager.h"
#include "shell/common/Navigation.h"

namespace vq {

void EnterTournament() {
    AudioManager::I().StopMusic();
    GameManager::I().gameMode = GameMode::TOURNAMENT;
    SwitchBehindVeil(ViewIndex::TournamentView);
}

}  // namespace vq
