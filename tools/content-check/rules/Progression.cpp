/*
 * Counts the widgets on four progress screens and reports where their number differs from the
 * table they show. CheckTemplate calls one check per screen, which passes the widget type and the
 * wanted count to ExpectWidgets.
 */
#include "data/GameConfig.h"
#include "data/player/BattlePass.h"
#include "data/tables/Records.h"
#include "heroes/converter/FragmentCards.h"
#include "heroes/missions/DailyTaskItem.h"
#include "heroes/pass/BattlePassNode.h"
#include "heroes/talents/TalentNode.h"
#include "platform/resources/Asset.h"
#include "platform/scene/Prefab.h"
#include "tools/content-check/Rule.h"

namespace vq {
namespace {

template <class Widget>
void ExpectWidgets(Object& root, std::string_view file, int wanted) {
    const int found = Count(root.FindAllInChildren<Widget>());
    if (found != wanted) LogFault("{}.xml: has {} entries for a table of {}", file, found, wanted);
}

void CheckHeroCards(Object& dialog, std::string_view file) {
    ExpectWidgets<CardHero>(dialog, file, kHeroCount);
}

void CheckPassNodes(Object& screen, std::string_view file) {
    ExpectWidgets<BattlePassNode>(screen, file, kBattlePassNodes);
}

void CheckMissionRows(Object& menu, std::string_view file) {
    // The count comes from the table itself, so a mission added there needs another row in
    // MenuView.
    ExpectWidgets<DailyTaskItem>(menu, file,
                                 Count(LoadAsset<ConfigDailyMission>("DataTable/ConfigDailyMission").records));
}

void CheckTalents(Object& dialog, std::string_view file) {
    ExpectWidgets<TalentNode>(dialog, file, kTalentCount);
    const std::vector<TalentNode*> nodes = dialog.FindAllInChildren<TalentNode>();
    for (int i = 0; i < Count(nodes); ++i) {
        // The right number of nodes is not enough, as their order counts too: node 2 must carry
        // the talent whose enum value is 2. Two swapped nodes give two faults.
        if (static_cast<int>(nodes[i]->talent) != i) LogFault("{}.xml: node {} must carry talent {}", file, i, i);
    }
}

}  // namespace

/// These screens match their widgets to a table's rows by position.
CONTENT_RULE(ProgressScreensMatchTheirTables) {
    findings.Try("ui", [] {
        CheckTemplate("ui/dialogs/PopupTalent", CheckTalents);
        CheckTemplate("ui/dialogs/PopupConvert", CheckHeroCards);
        CheckTemplate("ui/views/BattlePassView", CheckPassNodes);
        CheckTemplate("ui/views/MenuView", CheckMissionRows);
    });
}

}  // namespace vq
