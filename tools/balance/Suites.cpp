// The targets of the balance, and the fights that test them.
#include "tools/balance/Suites.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "data/match/GameManager.h"
#include "data/player/Tournament.h"
#include "data/tables/Campaign.h"
#include "data/tables/ConfigDataManager.h"

namespace vq {
namespace {

// The bands of wins are percentages and kFightSeconds is in seconds. Both ends count as inside, so
// {0, 0} is met only when not one fight is won.
constexpr Band kOrdinary{60, 95};
constexpr Band kBoss{35, 80};
constexpr Band kFirstChapter{75, 100};
constexpr Band kWinnable{10, 100};
constexpr Band kMostlyWon{50, 100};
constexpr Band kMostlyLost{0, 49};
constexpr Band kNeverWon{0, 0};
constexpr Band kFightSeconds{20, 120};

constexpr int kRiggedLevel = 1;
// Levels are counted from 0 through all the chapters, so the last is one less than their number.
constexpr int kLastLevel = kChapterCount * kLevelsPerChapter - 1;
// Used both as a distance back in the career and as an index, where it is the first level of the
// third chapter.
constexpr int kTwoChapters = 2 * kLevelsPerChapter;

/// The levels of the chapters from the first to the last; none when the last comes before the first.
std::vector<int> Levels(int firstChapter, int lastChapter) {
    const int first = firstChapter * kLevelsPerChapter;
    // From chapter 3 to chapter 1, max(3, 2) - 3 leaves no levels. Without the max the size would
    // be negative, and turn into a huge unsigned one.
    std::vector<int> levels(std::max(firstChapter, lastChapter + 1) * kLevelsPerChapter - first);
    std::iota(levels.begin(), levels.end(), first);
    return levels;
}

// Splits a level counted through all the chapters into chapter and level, both from 0, and shows
// them from 1: kLevelsPerChapter itself becomes "2-1" and "battle 2 1". Track, round, hands and
// seconds keep their defaults until the caller changes them through back(). It reads the enemy
// table, so a game must be running.
Trial AtLevel(int totalLevel, const Squad& squad, Band winPercent) {
    const int chapter = totalLevel / kLevelsPerChapter;
    const int level = totalLevel % kLevelsPerChapter;
    return {.name = fmt::format("{}-{}", chapter + 1, level + 1),
            .enemy = ConfigDataManager::Enemy(Chapters()[chapter].enemyIds[level]).name_show,
            .battle = fmt::format("battle {} {}", chapter + 1, level + 1),
            .squad = squad,
            .progress = totalLevel,
            .winPercent = winPercent};
}

std::vector<Trial> Campaign(const Scope& scope) {
    std::vector<Trial> trials;
    for (const int level : Levels(scope.firstChapter, scope.lastChapter)) {
        // An extra row, ahead of the usual one for the same level, with the squad of level 0. The
        // seconds below are set on the later row, so this one keeps the default band.
        if (level == kRiggedLevel) trials.push_back(AtLevel(level, scope.career[0], kNeverWon));
        const bool isBoss = GameManager::I().isLevelBoss(level % kLevelsPerChapter);
        // The first chapter is asked about first, so its boss gets 75 to 100 as well, not the band
        // of the bosses.
        const Band target = level < kLevelsPerChapter ? kFirstChapter : isBoss ? kBoss : kOrdinary;
        trials.push_back(AtLevel(level, scope.career[level], target));
        // The first enemy's health is fixed by rule, and is gone in a few blows.
        if (level > 0) trials.back().medianSeconds = kFightSeconds;
    }
    return trials;
}

std::vector<Trial> Behind(const Scope& scope) {
    std::vector<Trial> trials;
    // Two chapters back from anything before the third would be a negative index. Level
    // kTwoChapters is the first that works, and reads career[0].
    for (const int level : Levels(std::max(2, scope.firstChapter), scope.lastChapter)) {
        trials.push_back(AtLevel(level, scope.career[level - kTwoChapters], kMostlyLost));
    }
    return trials;
}

// The last chapter is passed apart from the scope, so that a suite can stop earlier than the scope
// does.
std::vector<Trial> PlayedBy(Hands hands, const Scope& scope, int lastChapter, Band winPercent) {
    std::vector<Trial> trials;
    for (const int level : Levels(scope.firstChapter, lastChapter)) {
        trials.push_back(AtLevel(level, scope.career[level], winPercent));
        trials.back().hands = hands;
    }
    return trials;
}

std::vector<Trial> Still(const Scope& scope) {
    return PlayedBy(Hands::Still, scope, scope.lastChapter, kNeverWon);
}

std::vector<Trial> Clumsy(const Scope& scope) {
    // Chapter 0 is the last one here, so a scope that starts later gives no trials.
    return PlayedBy(Hands::Clumsy, scope, 0, kMostlyWon);
}

/// A hard chapter opens when the next normal one does, so the last never opens.
std::vector<Trial> Hard(const Scope& scope) {
    std::vector<Trial> trials;
    const Squad grown = Squad::FullyGrown();
    // The last chapter has index kChapterCount - 1, so kChapterCount - 2 leaves it out.
    for (const int level : Levels(scope.firstChapter, std::min(scope.lastChapter, kChapterCount - 2))) {
        trials.push_back(AtLevel(level, grown, kWinnable));
        trials.back().track = 1;
        // Replaces the progress from AtLevel, which is only the level itself, with a finished
        // normal track.
        trials.back().progress = kLastLevel;
    }
    return trials;
}

std::vector<Trial> Rounds(const Scope& scope) {
    std::vector<Trial> trials;
    // Adds one trial for each round with the same squad. The values follow the order of Trial's
    // fields up to the round, so a field added among them shifts the rest. The chapters of the
    // scope play no part.
    const auto enter = [&](const Squad& squad, Band winPercent) {
        for (int round = 0; round < TournamentData::kRounds; ++round) {
            trials.push_back(
                {fmt::format("round {}", round + 1), "(any)", "battle tournament", squad, 0, kLastLevel, round});
            trials.back().winPercent = winPercent;
        }
    };
    // 0 to 100 takes in any share of wins, so these rows inform but cannot miss that target.
    enter(scope.career[kTwoChapters], {0, 100});
    enter(scope.career[kLastLevel], kWinnable);
    // At least what is asked against a boss, with no upper limit.
    enter(Squad::FullyGrown(), {kBoss.least, 100});
    return trials;
}

std::vector<Trial> Teams(const Scope& scope) {
    std::vector<Trial> trials;
    const Squad grown = Squad::FullyGrown();
    for (const int track : {0, 1}) {
        for (int chapter = scope.firstChapter; chapter <= scope.lastChapter; ++chapter) {
            const std::string name = fmt::format("{} {}", track == 0 ? "3v3" : "hard", chapter + 1);
            const std::string& boss = ConfigDataManager::Enemy(Chapters()[chapter].bossTeam.back()).name_show;
            // The command is the same on both tracks; only the track field tells the two fights
            // apart.
            trials.push_back({name, boss, fmt::format("battle 3v3 {}", chapter + 1), grown, track, kLastLevel});
            trials.back().winPercent = kWinnable;
        }
    }
    return trials;
}

/// Every hero at one level and rank against one enemy, from the lowest grade up. Compare their edges.
std::vector<Trial> Heroes(const Scope& scope) {
    // Counted from 0, so AtLevel names it "7-8". It is fixed, whatever chapters the scope has.
    constexpr int kLevel = 6 * kLevelsPerChapter + 7;
    std::vector<Trial> trials;
    trials.reserve(kHeroCount);
    for (int hero = 0; hero < kHeroCount; ++hero) {
        // Only the id changes from row to row. Enemy, talents and growth stay the same, so that
        // the rows can be compared.
        trials.push_back(AtLevel(kLevel, {{{hero, 34, 3}}, scope.career[kLevel].talents}, kMostlyWon));
    }
    // Being stable, the sort leaves heroes of the same grade in the order of their ids.
    std::ranges::stable_sort(
        trials, {}, [](const Trial& trial) { return ConfigDataManager::Hero(trial.squad.heroes[0].id).ranks[0]; });
    return trials;
}

}  // namespace

const std::map<std::string, Suite>& Suites() {
    // Built at the first call and shared from then on. The keys are the names that the command
    // line accepts. "behind" has a quorum of 0.75, so 30 of 40 rows are enough; the others keep
    // the default of 1, where each row must meet its targets.
    static const std::map<std::string, Suite> suites{
        {"campaign", {"The normal track, with the best hero that earlier rewards buy", Campaign}},
        {"behind", {"The normal track, with the hero of two chapters before", Behind, 0.75f}},
        {"still", {"The normal track, standing still", Still}},
        {"clumsy", {"The first chapter, played clumsily", Clumsy}},
        {"hard", {"The hard track, fully grown", Hard}},
        {"tournament", {"The tournament: after two chapters, after the campaign, and fully grown", Rounds}},
        {"teams", {"The 3v3 teams, fully grown", Teams}},
        {"heroes", {"Every hero, equally grown", Heroes}},
    };
    return suites;
}

}  // namespace vq
