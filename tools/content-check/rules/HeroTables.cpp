/*
 * Checks the hero table and the hero prices against each other and against fixed numbers.
 * HeroesAreSound makes a HeroCheck for each id and lets ArraysCoverRanks decide whether Ranks,
 * Features and Assets may run, since code there reads the per-rank lists. HeroPricesAreSound looks
 * at the level-up rows, the unlock prices and the cost of the guided start. A broken rule becomes
 * a finding, and checking goes on unless later steps depend on what failed.
 */
#include "data/GameConfig.h"
#include "data/stats/CharacterInfo.h"
#include "data/tables/ConfigDataManager.h"
#include "tools/content-check/Rule.h"

namespace vq {
namespace {

using Tables = ConfigDataManager;

constexpr const char* kHeroFile = "DataTable/ConfigHeroData.json";
constexpr const char* kPriceFile = "DataTable/ConfigHeroUpgrade.json";
constexpr int kMostRankUps = 4;
constexpr int kFeatureRows = 7;

/// Reports what does not hold of one hero.
struct HeroCheck {
    Findings& findings;
    int id;
    // Initialised from id, so id must stay declared before it. The lookup happens on construction,
    // and the caller has to make sure of the range first.
    const HeroDataRecord& hero = Tables::Hero(id);

    // Hands the condition back so that ArraysCoverRanks can pass it on; the other checks ignore it
    // and go on to their next rule.
    bool Expect(bool holds, std::string_view rule) const {
        if (!holds) findings.Add(kHeroFile, "hero {} ({}): {}", id, hero.name, rule);
        return holds;
    }

    bool ArraysCoverRanks() const {
        // A hero with two rank-ups has three ranks, counting the one it starts with, so each list
        // needs 3 entries. Lists behind a use flag are counted only when the flag is set.
        const auto full = [&](const auto& array) { return Count(array) == hero.getMaxRank_Upped() + 1; };
        return Expect(full(hero.ranks) && full(hero.skin_name) && full(hero.rankup.MAX_LEVELUP) &&
                          full(hero.rankup.MAX_KI) && full(hero.rankup.StoneRequire) &&
                          (!hero.useLevelDataWithRank || full(hero.levelDataWithRanks)) &&
                          (!hero.useIconSkillWithRank || (full(hero.btnBeamSprites) && full(hero.btnUltraSprites))),
                      "every per-rank list needs one entry more than there are rank-ups");
    }

    // Call this only after ArraysCoverRanks has passed: ranks[0] and levelCaps.back() need lists
    // that are not empty.
    void Ranks() const {
        const int cap = hero.getMaxRank_Upped();
        const std::vector<int>& levelCaps = hero.rankup.MAX_LEVELUP;
        // Each rank-up adds ten levels: a cap of 2 gives 10 * 2 + 9 = 29, and the highest cap, 4,
        // gives 49.
        Expect(cap <= kMostRankUps && hero.MaxLevel_UpRank == 10 * cap + 9, "MaxLevel_UpRank is 9, 19, 29, 39 or 49");
        Expect(hero.ranks[0] >= ERank::D && int(hero.ranks[0]) + cap <= int(ERank::SSS), "grades run from D to SSS");
        // The search finds a neighbour that does not exceed the one before it, so 10, 10 fails
        // just as 10, 9 does.
        Expect(std::ranges::adjacent_find(levelCaps, std::greater_equal{}) == levelCaps.end(), "MAX_LEVELUP must rise");
        Expect(hero.MaxLevel == levelCaps.back() - 1, "MaxLevel is the last MAX_LEVELUP minus 1");
    }

    void Features() const {
        using Feature = HeroDataRecord::FeatureAtLevel;
        const std::vector<Feature>& features = hero.feature_atlevel;
        const auto sharedForFree = [](const Feature& f) { return f.isAllHeroes && f.Level_Require <= 1; };
        Expect(Count(features) == kFeatureRows, "the heroes screen has a row for each of seven features");
        // Equal levels may stand side by side here, unlike in MAX_LEVELUP.
        Expect(std::ranges::is_sorted(features, {}, &Feature::Level_Require), "features must ascend by level");
        Expect(!features.empty() && features[0].idOption == FeatureOption::Ultimate_Skill &&
                   features[0].Level_Require == (id == 0 ? 3 : 10),
               "the first feature is Ultimate_Skill, at level 3 for hero 0 and 10 for the others");
        Expect(std::ranges::none_of(features, sharedForFree), "a shared feature at level 1 would count unowned");
    }

    void Assets() const {
        // Either branch yields a temporary vector, which the loop keeps alive: the names for each
        // rank, or a list of the single name.
        for (const std::string& name :
             hero.useLevelDataWithRank ? hero.levelDataWithRanks : std::vector{hero.levelData}) {
            const CharacterInfo info = CharacterInfo::Load("CharacterInfo/Hero/" + name);
            Expect(info.ID == id && info.maxHP > 0, "its stat asset needs the hero's ID and hit points");
        }
        // The sprite is dropped; the line is there to have the avatar path of every rank read, the
        // highest included.
        for (int rank = 0; rank <= hero.getMaxRank_Upped(); ++rank) Sprite::FromText(hero.sprite_avatar(rank).path);
    }
};

void CheckLevelPrices(Findings& findings, const ConfigUpgradeHeroRecord& prices) {
    for (int row = 0; row < Count(prices.upgradeCosts); ++row) {
        const std::vector<Cost>& cost = prices.upgradeCosts[row].cost;
        // The size is tested first, so cost[0] and cost[1] exist when they are read.
        const bool sound = cost.size() == 2 && cost[1].value > 0 &&
                           (cost[0].currencyType == CurrencyType::ZENIE || cost[0].currencyType == CurrencyType::GEM);
        if (!sound) findings.Add(kPriceFile, "row {} needs a price in coins or gems, and some fragments", row);
    }
    for (const HeroDataRecord& hero : Tables::configHeroData().records) {
        // With a MaxLevel of 49, a LevelRankUp of 10 and a top rank whose value is 3, the last row
        // is 49 + 10 * 2 = 69, so the table needs at least 70 rows.
        const int lastRow = hero.MaxLevel + prices.LevelRankUp * (int(hero.getMaxRank()) - 1);
        if (!InRange(lastRow, prices.upgradeCosts)) findings.Add(kPriceFile, "{} reaches row {}", hero.name, lastRow);
    }
}

void CheckUnlockPrices(Findings& findings, const ConfigUpgradeHeroRecord& prices) {
    // The loop below asks for a price for each id under kHeroCount, so lists of another length end
    // the check here.
    if (Count(prices.gem_unlock) != kHeroCount || Count(prices.fragment_unlock) != kHeroCount) {
        return findings.Add(kPriceFile, "both unlock lists need {} entries", kHeroCount);
    }
    for (int id = 0; id < kHeroCount; ++id) {
        const Cost& cost = prices.GetGemUnlock(id);
        if (id == 2 || id == 8 || id == 11 || id == 13) {
            const bool tenTickets = cost.currencyType == CurrencyType::TICKET_SPIN && cost.value == 10;
            if (!tenTickets) findings.Add(kPriceFile, "hero {} must cost 10 spin tickets", id);
        } else if (cost.currencyType != CurrencyType::GEM) {
            findings.Add(kPriceFile, "hero {} must cost gems", id);
        }
    }
}

/// The guided start has the player level up twice with what the first win has paid.
void CheckGuidedStart(Findings& findings, const ConfigUpgradeHeroRecord& prices) {
    int coins = 0;
    int fragments = 0;
    bool open = true;
    for (const CostUpgrade& step : {prices.upgradeCosts.at(0), prices.upgradeCosts.at(1)}) {
        coins += step.GetCoin().value;
        fragments += step.GetFragment().value;
        // Once false, open stays false. It also guards the sum, which means coins only if both
        // steps are paid in ZENIE.
        open = open && step.LevelRequire() <= 1 && step.GetCoin().currencyType == CurrencyType::ZENIE;
    }
    // Steps of 600 and 900 coins with 2 and 3 fragments add up to exactly 1500 and 5, and still
    // pass.
    if (!open || coins > 1500 || fragments > 5) {
        findings.Add(kPriceFile, "the first two level-ups may take 1500 coins, 5 fragments and one level won");
    }
}

}  // namespace

CONTENT_RULE(HeroesAreSound) {
    findings.Try(kHeroFile, [&] {
        const std::vector<HeroDataRecord>& heroes = Tables::configHeroData().records;
        // The loop takes its ids from kHeroCount and not from the table, so the two must agree
        // before any hero is looked up.
        if (Count(heroes) != kHeroCount) return findings.Add(kHeroFile, "the draws need {} heroes", kHeroCount);

        std::set<std::string> saveKeys;
        bool topGrade = false;
        for (int id = 0; id < kHeroCount; ++id) {
            const HeroCheck check{findings, id};
            // insert yields false for a key already in the set, so the finding names the later of
            // two heroes that share one.
            check.Expect(saveKeys.insert(check.hero.saveKey).second, "its saveKey is taken");
            check.Expect(check.hero.ShownName() == check.hero.name, "its name reads otherwise in the English texts");
            // A hero skipped here does not count towards topGrade either. If it is the only one to
            // reach SSS, the finding after the loop appears as well.
            if (!check.ArraysCoverRanks()) continue;
            check.Ranks();
            check.Features();
            check.Assets();
            if (id == 0) check.Expect(check.hero.isUnockDefault && check.hero.ranks[0] == ERank::D, "is owned, at D");
            topGrade |= check.hero.getMaxRank() == ERank::SSS;
        }
        if (!topGrade) findings.Add(kHeroFile, "no hero reaches SSS");
    });
}

CONTENT_RULE(HeroPricesAreSound) {
    findings.Try(kPriceFile, [&] {
        CheckLevelPrices(findings, Tables::HeroPrices());
        CheckUnlockPrices(findings, Tables::HeroPrices());
        CheckGuidedStart(findings, Tables::HeroPrices());
    });
}

}  // namespace vq
