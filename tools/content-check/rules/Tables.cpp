/*
 * Checks game tables against the row counts, orders and ranges that the game needs. The rule at
 * the end pairs each table's name with its check; CheckTable runs the check inside findings.Try
 * and hands it a callback, which turns a rule that does not hold into a finding. The checks read
 * their records through ConfigDataManager and GradeArt, so the name given to CheckTable only
 * labels what is reported.
 */
#include "data/GameConfig.h"
#include "data/match/GradeArt.h"
#include "data/player/DailyCounters.h"
#include "data/player/Tournament.h"
#include "data/stats/CharacterInfo.h"
#include "data/tables/ConfigDataManager.h"
#include "platform/text/Localization.h"
#include "tools/content-check/Rule.h"

namespace vq {
namespace {

using Tables = ConfigDataManager;
using Expect = std::function<void(bool holds, std::string_view rule)>;

void CheckTable(Findings& findings, std::string_view name, void (*check)(const Expect&)) {
    const std::string file = fmt::format("DataTable/{}.json", name);
    findings.Try(file, [&] {
        // A rule that does not hold is noted and the check goes on, so one run can report several.
        // An exception leaves the check at once, and the rules after it are not reached.
        check([&](bool holds, std::string_view rule) {
            // The rule goes in as an argument, not as the format, because it can contain text from
            // a table, where a brace would be taken for a placeholder.
            if (!holds) findings.Add(file, "{}", rule);
        });
    });
}

void CheckEnemies(const Expect& expect) {
    const int count = Count(Tables::configFighterNPC().records);
    // Rows count from 0, so the count must exceed the last row's number: row 72 needs 73 rows.
    expect(count > TournamentData::kLastEnemy, "the tournament draws rows up to 72");
    for (int id = 0; id < count; ++id) {
        expect(CharacterInfo::OfEnemy(id).maxHP > 0, fmt::format("enemy {} has no hit points", id));
        const ConfigFighterRecord& enemy = Tables::Enemy(id);
        expect(enemy.ShownName() == enemy.name_show,
               fmt::format("enemy {}'s name reads otherwise in the English texts", id));
        Sprite::FromText(GradeArt::spriteChars(id).path);
    }
}

void CheckAi(const Expect& expect) {
    expect(Count(Tables::configAI().records) == kAiLevels, "needs a row for each of the 30 AI levels");
}

void CheckStages(const Expect& expect) {
    expect(Count(Tables::configBattleMap().records) >= 2, "the first two chapters each need a stage");
}

void CheckModes(const Expect& expect) {
    for (int id = 0; id < 16; ++id) expect(Tables::configGameMode().GetRecord(id), fmt::format("has no row {}", id));
}

void CheckTalents(const Expect& expect) {
    const std::vector<ConfigTalentDataNode>& talents = Tables::configTalentData().talentDatas;
    expect(Count(talents) == kTalentCount, "needs all 9 talents");
    for (int i = 0; i < Count(talents); ++i) {
        // The position must equal the enumeration's value: the talent with value 2 belongs in the
        // third row.
        expect(int(talents[i].talent) == i, "talents must be in their enumeration's order");
        expect(!talents[i].values.empty() && talents[i].values.size() <= 11, "the roulette takes 1 to 11 levels");
    }
}

void CheckMissions(const Expect& expect) {
    const std::vector<ConfigDailyMissionRecord>& missions = Tables::configDailyMission().records;
    std::set<TypeMission> types;
    int medals = 0;
    for (const ConfigDailyMissionRecord& mission : missions) {
        types.insert(mission.idMission);
        medals += mission.reward;
        expect(mission.target > 0, mission.desciption + " needs a target");
        expect(Shared<Localization>().HasKey(mission.desciption), "there is no text " + mission.desciption);
        // The target of ALL must stay below the number of missions: with 15 of them, 14 is the
        // most it can ask.
        expect(mission.idMission != TypeMission::ALL || mission.target < Count(missions), "ALL cannot count itself");
    }
    // The set drops repeats, so 15 rows in which one type occurs twice give 14 types and fail.
    expect(missions.size() == 15 && types.size() == 15, "needs 15 missions of different types");
    expect(medals >= 150 && medals <= GameConfig::BATTLE_PASS_DAILY_PROGRESS_MAX, "medals must total 150 to 200");
}

/// What each chest holds is checked with the other rewards.
void CheckMissionChests(const Expect& expect) {
    expect(Count(Tables::configDailyMission().dailyTaskRewards) == daily::kMissionChests, "needs 5 chests");
}

void CheckGradeArt(const Expect& expect) {
    // Only the picture for SSS and the one at the last stone index, kStoneKinds - 1, are asked
    // for.
    expect(bool(GradeArt::spriteRanks(ERank::SSS)), "needs every grade");
    expect(bool(GradeArt::spritesStone(kStoneKinds - 1)), "needs every stone");
}

}  // namespace

CONTENT_RULE(TablesAreSound) {
    CheckTable(findings, "ConfigFighter", CheckEnemies);
    CheckTable(findings, "ConfigAI", CheckAi);
    CheckTable(findings, "ConfigBattleMap", CheckStages);
    CheckTable(findings, "ConfigGameMode", CheckModes);
    CheckTable(findings, "ConfigTalentData", CheckTalents);
    CheckTable(findings, "ConfigDailyMission", CheckMissions);
    // This shares its file with the check above but runs in a Try of its own, apart from the
    // missions' rules.
    CheckTable(findings, "ConfigDailyMission", CheckMissionChests);
    CheckTable(findings, "GradeArt", CheckGradeArt);
}

}  // namespace vq
