/*
 * Prepares a 3v3 match against the three fighters of a chapter's boss team and opens the booster
 * dialog with the music silenced.
 */
#include "menus/arena/BossFight.h"

#include "data/match/CampaignSelection.h"
#include "data/match/GameManager.h"
#include "data/tables/Campaign.h"
#include "shell/audio/AudioManager.h"
#include "shell/dialogs/DialogManager.h"

namespace vq {

void OfferBossFight(int chapter) {
    GameManager& match = GameManager::I();
    const auto& team = Chapters().at(chapter).bossTeam;
    match.gameMode = GameMode::MODE_3VS3;
    match.SetPlayer(match.cachePlayer3vs3());
    match.npc = team[0];
    match.npc2 = team[1];
    match.npc3 = team[2];
    CampaignSelection::MapSelected() = chapter;
    // Levels count from zero, so this is the last level of the chapter.
    CampaignSelection::LevelSelected() = kLevelsPerChapter - 1;

    AudioManager::I().StopMusic();
    DialogManager::Show(DialogIndex::BoosterDialog3vs3);
}

}  // namespace vq
