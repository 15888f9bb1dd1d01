/*
 * Checks that the campaign has all its chapters and that the enemies they name exist and come in a
 * proper order. The rule reads the chapters inside Try, so that a failure to load is reported too,
 * and then hands them one by one to CheckChapter, which reports each broken expectation and not
 * just the first.
 */
#include "data/tables/Campaign.h"

#include "data/tables/ConfigDataManager.h"
#include "platform/text/Localization.h"
#include "tools/content-check/Rule.h"

namespace vq {
namespace {

constexpr const char* kFile = "DataTable/Campaign.json";
constexpr int kLaterForms = 2;

bool IsEnemy(int id) {
    return InRange(id, ConfigDataManager::configFighterNPC().records);
}

void CheckChapter(Findings& findings, const Chapter& chapter) {
    const auto expect = [&](bool holds, std::string_view rule) {
        if (!holds) findings.Add(kFile, "{}: {}", chapter.name, rule);
    };
    const int boss = chapter.enemyIds.back();
    // The later forms are the rows right after the boss: for row 20 they are 21 and 22.
    const auto isBossForm = [boss](int id) { return id >= boss && id <= boss + kLaterForms; };

    expect(Shared<Localization>().HasKey(chapter.name), "its name is not a localization key");
    expect(std::ranges::all_of(chapter.enemyIds, IsEnemy), "a level's enemy is not in the enemy table");
    // Only neighbours are compared, so an enemy may return after another one.
    expect(std::ranges::adjacent_find(chapter.enemyIds) == chapter.enemyIds.end(), "an enemy is met twice running");
    expect(IsEnemy(boss + kLaterForms), "the boss needs two more rows for its later forms");
    // The one match is the last level itself; a second would be a form met earlier.
    expect(std::ranges::count_if(chapter.enemyIds, isBossForm) == 1, "the boss is met before the last level");
    expect(std::ranges::all_of(chapter.bossTeam, IsEnemy), "a member of the boss team is not in the enemy table");
    expect(std::set(chapter.bossTeam.begin(), chapter.bossTeam.end()).size() == chapter.bossTeam.size(),
           "the boss team needs three different members");
}

}  // namespace

CONTENT_RULE(CampaignIsComplete) {
    findings.Try(kFile, [&] {
        // Stops here, since the next line needs a first chapter.
        if (Count(Chapters()) != kChapterCount) return findings.Add(kFile, "needs {} chapters", kChapterCount);
        if (Chapters()[0].enemyIds[0] != 0) findings.Add(kFile, "the first level's enemy must be row 0");
        for (const Chapter& chapter : Chapters()) CheckChapter(findings, chapter);
    });
}

}  // namespace vq
