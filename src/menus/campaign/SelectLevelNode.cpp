/*
 * Draws one level button in two steps. Assign fixes what depends on the level alone, such as
 * enemy, size and frame, and Show then applies the player's progress on the stored track, using
 * the levelId and isLevelBoss that Assign has set.
 */
#include "menus/campaign/SelectLevelNode.h"

#include "data/match/GameManager.h"
#include "data/player/DataManager.h"
#include "data/tables/Campaign.h"
#include "platform/scene/Schema.h"
#include "platform/text/Format.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace vq {

namespace {

/// Not `GameManager::isLevelBoss`: after a tournament that calls every level a boss.
constexpr int kLevelsPerBoss = 5;
constexpr float kLastBossGrowth = 1.2f;

}  // namespace

VQ_COMPONENT(SelectLevelNode);

void SelectLevelNode::describe(Schema<SelectLevelNode>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(btnNode, imgLevel, imgFrame, spriteNormal, spriteBoss, txtLevel, objLabel, objBoss, objReward, imgStars,
              boosSize, colorLocked);
}

void SelectLevelNode::Assign(int chapter, int level, int enemy) {
    levelId = level;
    charId = enemy;
    // Levels count from zero, so 4 and 9 are bosses, as 5 and 10 divide by five.
    isLevelBoss = (level + 1) % kLevelsPerBoss == 0;
    object().name = Format(isLevelBoss ? "Lv{0}_{1}_Boss" : "Lv{0}_{1}", level, enemy);

    // With boosSize at 1.3, a boss is drawn at 1.3, a boss on the chapter's last level at 1.56,
    // and an ordinary level at 1.
    const float size = !isLevelBoss ? 1 : level == kLevelsPerChapter - 1 ? boosSize * kLastBossGrowth : boosSize;
    object().scale = {size, size};
    const auto& icons = Chapters().at(chapter).icons;
    // A chapter's own icon for the enemy takes precedence over the general face.
    imgLevel->sprite = icons.contains(enemy) ? icons.at(enemy) : GameManager::spriteChars(enemy);
    imgFrame->sprite = isLevelBoss ? spriteBoss : spriteNormal;
    txtLevel->SetText(Format("{0}-{1}", chapter + 1, level + 1));
    SetActive(objLabel, !isLevelBoss);
    SetActive(objBoss, isLevelBoss);
}

void SelectLevelNode::Show(int chapter) {
    const DataManager& data = DataManager::I();
    const int track = GameManager::I().dif();
    const bool isCleared = data.GetCompletedLevel(levelId, track, chapter);
    unlock = data.OnGetUnlockLevel(levelId, track, chapter) == 1;

    imgLevel->grey = imgFrame->grey = !unlock;
    imgLevel->color = imgFrame->color = unlock ? kWhite : colorLocked;
    btnNode->interactable = unlock;
    // The reward is advertised on a boss only until that boss is beaten on this track.
    SetActive(objReward, isLevelBoss && !isCleared);
    SetActive(imgStars, isCleared);
    for (int star = 0; star < Count(imgStars); ++star) {
        imgStars[star]->grey = data.GetStarLevel(levelId, track, chapter, star) == 0;
    }
}

}  // namespace vq
