/*
 * Runs one chapter's level map, from its buttons to the chosen match. Awake ties each button to a
 * level and its enemy, Show refreshes their progress and reports where the next level lies, and
 * OnSelectLevel stores the choice for the match before it opens the booster dialog.
 */
#include "menus/campaign/SelectLevelGroup.h"

#include "data/match/CampaignSelection.h"
#include "data/match/GameManager.h"
#include "data/tables/Campaign.h"
#include "data/tables/ConfigDataManager.h"
#include "menus/campaign/CampaignRules.h"
#include "menus/campaign/SelectLevelNode.h"
#include "platform/scene/Schema.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/text/Format.h"
#include "platform/ui/Button.h"
#include "shell/audio/AudioManager.h"
#include "shell/dialogs/DialogManager.h"

namespace vq {

VQ_COMPONENT(SelectLevelGroup);

void SelectLevelGroup::describe(Schema<SelectLevelGroup>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(mapId, levelNodes, boss);
}

void SelectLevelGroup::Awake() {
    const auto& enemyIds = Chapters().at(mapId).enemyIds;
    object().name = Format("Levels_Map_{0}", mapId);
    for (int level = 0; level < Count(levelNodes); ++level) {
        const Ref<SelectLevelNode> node = levelNodes[level];
        // The table needs an enemy for each button, since `at` throws when it runs short.
        node->Assign(mapId, level, enemyIds.at(level));
        node->btnNode->Listen(*this, Format("OnSelectLevel({0})", level), [this, node] { OnSelectLevel(*node); });
    }
    boss->SetSkin(ConfigDataManager::Enemy(enemyIds.back()).skin_name);
}

void SelectLevelGroup::Show(const Callback<bool, Vec2>& markTarget) {
    object().SetActive(true);
    const CampaignPlace target = TargetOn(GameManager::I().dif());
    const bool isHere = target.map == mapId;
    // When the next level is on another map, the first button's position is passed merely to fill
    // the argument, along with false.
    markTarget(isHere, levelNodes.at(isHere ? target.level : 0)->object().Position());
    for (const Ref<SelectLevelNode>& node : levelNodes) node->Show(mapId);
    isSelected = false;
}

void SelectLevelGroup::OnSelectLevel(const SelectLevelNode& node) {
    // The first pick reads false and goes on; another pick before the dialog is hidden reads true
    // and is dropped.
    if (std::exchange(isSelected, true)) return;

    const auto& enemyIds = Chapters().at(mapId).enemyIds;
    CampaignSelection::MapSelected() = mapId;
    CampaignSelection::LevelSelected() = node.levelId;
    CampaignSelection::ListEnemyId().assign(enemyIds.begin(), enemyIds.end());
    GameManager::I().npc = node.charId;
    GameManager::I().gameMode = GameMode::VERSUS;

    PlayClick();
    DialogManager::Show(DialogIndex::BoosterDialog);
    DialogManager::I().hideAction = {this, [this] { isSelected = false; }};
}

}  // namespace vq
