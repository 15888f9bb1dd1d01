/*
 * Pins the numbers behind growth, fights, rewards and random draws. The tests set shared state,
 * such as a hero's stored level, the campaign selection, the track or the game mode, and then read
 * a stat through a throwaway CharacterInfo or HitData that carries just its base value. Heroes and
 * talents come from the fixture's own tables, while prices and other tables come from the regular
 * content. The last two tests check the weighted draw and the table lookup without starting the
 * game.
 */
#include "data/match/CampaignSelection.h"
#include "data/match/HumanFighter.h"
#include "data/match/LessonFlags.h"
#include "data/match/WeightedDraw.h"
#include "data/stats/CharacterInfo.h"
#include "shell/common/Owed.h"
#include "tests/data/DataTest.h"

namespace vq {
namespace {

using testing::ElementsAre;

/// Tuning must not move these numbers, so the heroes' features and the talents are the test's own.
class Formulas : public DataTest {
protected:
    // Hero 0 alone is unlocked by default. Each hero gains 50% hit points for itself at level 21
    // and gives 25% to all heroes at level 31. The base class has already started the game on the
    // regular tables, and replaced content is read from the next start on, hence the Restart.
    Formulas() {
        std::string heroes = R"({"records": [)";
        for (int id = 0; id < kHeroCount; ++id) {
            heroes += fmt::format(R"({}{{"saveKey": "h{}.", "isUnockDefault": {}, "MaxLevel": 49, "MaxLevel_UpRank": 49,
                "ranks": "D C B A AA", "feature_atlevel": [
                    {{"Level_Require": 21, "idOption": "HP", "percent": 0.5}},
                    {{"Level_Require": 31, "idOption": "HP", "percent": 0.25, "isAllHeroes": true}}]}})",
                                  id == 0 ? "" : ",", id, id == 0);
        }
        ReplaceContent("DataTable/ConfigHeroData.json", heroes + "]}");
        ReplaceContent("DataTable/ConfigTalentData.json", R"({"upgradeCoinBase": 1000, "upCoinRate": 0.25,
            "talentDatas": [{"talent": "STRENGTH", "values": [7, 9]}, {"talent": "POWER", "values": [0.5]}]})");
        Restart();
        Match().gameMode = GameMode::VERSUS;
    }

    // The selection is shared state and stays until the next call, so a test that changes only the
    // track keeps the map and level.
    static void Select(int map, int level) {
        CampaignSelection::MapSelected() = map;
        CampaignSelection::LevelSelected() = level;
    }

    static CharacterInfo WithHp(int hp) {
        CharacterInfo info;
        info.maxHP = hp;
        return info;
    }

    static HitData WithDamage(int damage) {
        HitData hit;
        hit.dame = damage;
        return hit;
    }

    /// The share of many draws that gives each answer.
    static std::map<int, double> Shares(const std::function<int()>& draw) {
        // With 4000 draws the standard deviation of a share is at most sqrt(0.25 / 4000), about
        // 0.008, so a tolerance of 0.03 leaves more than three of them on each side.
        constexpr int kDraws = 4000;
        std::map<int, double> shares;
        // An answer that never came up gets no key, which is what the `contains` checks rely on.
        for (int i = 0; i < kDraws; ++i) shares[draw()] += 1.0 / kDraws;
        return shares;
    }
};

TEST_F(Formulas, HeroesGrowByLevelRankFeaturesAndTalents) {
    // A level adds 10% of the base: 1000 at level 5 gives 1500, and 333 at level 1 gives 366.3,
    // cut to 366. The next rank multiplies hit points by 1.5 (2250) and damage by 1.3 (195).
    EXPECT_EQ(WithHp(1000).getMaxHP(5), 1500);
    EXPECT_EQ(WithHp(333).getMaxHP(1), 366);
    EXPECT_EQ(WithHp(1000).getMaxHP_NextRank(5), 2250);
    EXPECT_EQ(WithDamage(100).getDamage(5, 0), 150);
    EXPECT_EQ(WithDamage(100).getDamage_NextRank(5, 0), 195);

    // Two ranks add twice the bonus of one instead of compounding it: 1500 * 2 = 3000 and 150 *
    // 1.6 = 240. Stored level 19 is still too low for the first feature.
    SetHero(0, 19, 2);
    EXPECT_EQ(WithHp(1000).getMaxHP(5), 3000);
    EXPECT_EQ(WithDamage(100).getDamage(5, 0), 240);
    EXPECT_EQ(WithHp(1000).getMaxKI(), 250);

    // Stored levels count from zero, so 20 meets the requirement of 21 and 30 that of 31. Hero 0
    // gets 500 from its own feature, 250 from hero 5's and 7 from the first STRENGTH value. Two
    // upgrades raise the talent price to 1000 * (1 + 2 * 0.25).
    SetHero(0, 20, 0);
    SetHero(5, 30, 0);
    Data().UpgradeTalent(ETalent::STRENGTH);
    Data().UpgradeTalent(ETalent::POWER);
    EXPECT_EQ(WithHp(1000).getMaxHP(0), 1000 + 500 + 250 + 7);
    EXPECT_EQ(WithDamage(100).getDamage(0, 0), 150);
    EXPECT_EQ(ConfigDataManager::configTalentData().UpgradeCoin(), 1500);
}

TEST_F(Formulas, CampaignEnemiesGrowByLevel) {
    // The second and third cases differ only in the track, which doubles the hit points.
    const std::array<int, 5> cases[] = {
        // map, level, track, base, hit points
        {0, 0, 0, 1000, 100}, {0, 7, 0, 1000, 2750}, {0, 7, 1, 1000, 5500},
        {0, 13, 0, 100, 555}, {2, 4, 0, 100, 5200},  {0, 1, 0, 10, 100},
    };
    for (const auto& [map, level, track, base, hp] : cases) {
        Select(map, level);
        Match().SetDif(track);
        EXPECT_EQ(WithHp(base).getMaxHP_NPC(), hp) << map << "-" << level;
    }
    // The loop's last case left track 0 set. Track 1 then multiplies the damage by five, from 49
    // to 245.
    Select(1, 4);
    EXPECT_EQ(WithDamage(10).getDamage_NPC(), 49);
    Match().SetDif(1);
    EXPECT_EQ(WithDamage(10).getDamage_NPC(), 245);
    Select(7, 0);
    EXPECT_EQ(WithHp(1).getMaxKI_NPC(), 400);
}

TEST_F(Formulas, TournamentEnemiesAreMeasuredAgainstThePlayer) {
    Match().gameMode = GameMode::TOURNAMENT;
    Shared<HumanFighter>() = {.maxHP = 1000, .level = 5};
    Data().tournamentData.roundCurrent = 2;
    // The enemy's own base of 1 plays no part in its hit points: 2500 is 2.5 times the player's
    // 1000.
    const CharacterInfo enemy = WithHp(1);
    EXPECT_THAT((std::array{enemy.getMoveSpeed_X_NPC(), enemy.getMoveSpeed_Y_NPC(), enemy.getMaxKI_NPC()}),
                ElementsAre(300, 250, 250));
    EXPECT_EQ(enemy.getMaxHP_NPC(), 2500);
    EXPECT_EQ(WithDamage(100).getDamage_NPC(), 450);
    EXPECT_EQ(Match().GetEnemyAILevel(), 20);

    // Here the enemy has no advantage left: 1000 is the player's own figure, and 150 is plain
    // level 5 damage, a third of the 450 before.
    Data().tournamentData.roundCurrent = 4;
    EXPECT_EQ(enemy.getMaxHP_NPC(), 1000);
    EXPECT_EQ(WithDamage(100).getDamage_NPC(), 150);
}

TEST_F(Formulas, TheSecondLevelIsRiggedUntilTwoLevelUps) {
    Data().SetLevelCurrent(1);
    Select(0, 1);
    // The player's hit points, then the enemy's hit points and damage. While rigged, the player
    // has 500 instead of 1100, and the enemy has twice the hit points (460 for 230) and three
    // times the damage (69 for 23).
    const auto odds = [] {
        return std::array{WithHp(1000).getMaxHP(1), WithHp(200).getMaxHP_NPC(), WithDamage(20).getDamage_NPC()};
    };
    SetHero(0, 1, 0);
    EXPECT_THAT(odds(), ElementsAre(500, 460, 69));
    EXPECT_EQ(Match().GetEnemyAILevel(), 29);
    SetHero(0, 2, 0);
    EXPECT_THAT(odds(), ElementsAre(1100, 230, 23));
}

// The win's own step moves the campaign on; the blows that follow it, and the reports, keep the fight's rule.
TEST_F(Formulas, AFightKeepsTheRuleOfTheLevelItBeganOn) {
    SetHero(0, 1, 0);
    for (const int progress : {0, 1}) {
        SCOPED_TRACE(progress);
        Data().SetLevelCurrent(progress);
        Select(0, progress);
        Match().BeginFight();
        const bool isRigged = progress == 1;
        const int damage = WithDamage(20).getDamage_NPC();
        // Moves the live progress off the value the fight began with. In the first pass it becomes
        // 1, which would rig a new fight, yet the running one must stay fair; the second pass is
        // the reverse.
        Data().SetLevelCurrent(progress + 1);
        EXPECT_EQ(Match().IsHardLevel(), isRigged);
        EXPECT_EQ(WithDamage(20).getDamage_NPC(), damage);
        EXPECT_EQ(Match().Fight().progress, progress);
        Match().EndFight();
        // After EndFight the live progress decides again. In the first pass the answer turns true
        // though the selection is still level 0, so the rule goes by progress.
        EXPECT_EQ(Match().IsHardLevel(), progress + 1 == 1);
    }
}

TEST_F(Formulas, TheTutorialHasItsOwnNumbers) {
    TutorialFlags::isTutorial() = true;
    EXPECT_EQ(ConfigDataManager::Hero(0).getLevel(), 49);
    EXPECT_EQ(WithHp(1).getMaxHP_NPC(), 400);
    EXPECT_EQ(WithHp(1).getMaxKI(), 300);
    EXPECT_EQ(Match().GetEnemyAILevel(), 3);
}

TEST_F(Formulas, TheAiLevelFollowsTheSelection) {
    // A selection of -1, -1 must give 0 and not reach into a table.
    for (const auto& [map, level, track, ai] :
         {std::array{0, 7, 0, 1}, {2, 14, 1, 16}, {10, 14, 1, 29}, {-1, -1, 0, 0}}) {
        Select(map, level);
        Match().SetDif(track);
        Match().ResetNewMatch();
        EXPECT_EQ(Match().GetEnemyAILevel(), ai);
    }
}

TEST_F(Formulas, AGradePricesCoinsHigherButNotFragments) {
    const ConfigUpgradeHeroRecord& prices = ConfigDataManager::HeroPrices();
    SetHero(0, 7, 1);
    // Comparing addresses proves which row was used, even if two rows cost the same. Level 7 at
    // rank 1 takes its coins from row 7 + 10 = 17, but its fragments from row 7.
    EXPECT_EQ(&prices.GetCostUpgrade(0), &prices.upgradeCosts[17]);
    EXPECT_EQ(prices.GetFragmentUpgrade(0), prices.upgradeCosts[7].GetFragment().value);
    EXPECT_EQ(ConfigDataManager::Hero(0).IDStoneRequire(), 1);
}

TEST_F(Formulas, AFirstWinPaysMoreThanAReplay) {
    const auto rewards = [] {
        return std::array{Match().GetCoinReward(14, 1), Match().GetGemReward(14, 1), Match().GetHeroReward(14, 1)};
    };
    // The level is marked as cleared on track 1 only, so track 0 still pays the first win. The
    // replay on track 1 pays a tenth of the coins and neither gems nor fragments.
    Data().SetCompletedLevel(14, 1, 1);
    EXPECT_THAT(rewards(), ElementsAre(7800, 5, 2));
    Match().SetDif(1);
    EXPECT_THAT(rewards(), ElementsAre(780, 0, 0));

    int gems = 0;
    // At 3 gems a win, 200 wins would make 600; the total stops at what 150 wins pay.
    for (int win = 0; win < 200; ++win) gems += Match().GetGem3vs3Reward(2);
    EXPECT_EQ(gems, 3 * 150);
}

TEST_F(Formulas, SurvivalPaysByTheEnemiesBeaten) {
    Match().gameMode = GameMode::SURVIVAL;
    const int reward = ConfigDataManager::configGameMode().GetRecord(2)->reward;
    // Each amount is checked before NextEnemy, so the first is for no enemy beaten and the last,
    // which also ends the mode, for four.
    for (const int expected : {0, reward / 2, 2 * reward, 4 * reward, 6 * reward}) {
        EXPECT_EQ(Match().GetZenieReward(), expected);
        EXPECT_EQ(Match().CheckEndSurvivalMode(), expected == 6 * reward);
        Match().NextEnemy();
    }
}

TEST_F(Formulas, DrawsFollowTheirWeights) {
    const auto heroCard = [] { return Match().RandomHero(); };
    // The other heroes weigh 130 together. One fragment more takes hero 0 over a threshold, and
    // its weight drops from 1000 to 30, so its share goes from 1000 / 1130 to 30 / 160.
    Data().AddFragment(0, 7, "test");
    EXPECT_NEAR(Shares(heroCard)[0], 1000.0 / 1130, 0.03);
    Data().AddFragment(0, 1, "test");
    EXPECT_NEAR(Shares(heroCard)[0], 30.0 / 160, 0.03);

    ConfigDataManager::Hero(5).setUnlocked();
    const auto unlocks = Shares([] { return Match().RandomHeroUnlock(); });
    EXPECT_FALSE(unlocks.contains(0) || unlocks.contains(5));
    EXPECT_NEAR(unlocks.at(6), 100.0 / 255, 0.03);

    // POWER has a single value in the fixture's table, so one upgrade completes it and takes it
    // out of the draw.
    Data().UpgradeTalent(ETalent::POWER);
    EXPECT_FALSE(Shares([] { return Match().RandomTalentID(); }).contains(int(ETalent::POWER)));
}

// A result owes its hero card before it draws a bundle, and the card's fragments count as they would once turned.
TEST_F(Formulas, AHeroCardOwedAndNotTurnedCountsForTheNextDraw) {
    // Tops hero 0 up to exactly 6, whatever the start gave it. The 2 owed then count as 8 for the
    // weight, and paying them must not count them twice.
    Data().AddFragment(0, 6 - Data().GetFragment(0), "test");
    EXPECT_EQ(Match().HeroCardWeights()[0], 1000);
    const Owed card = Reward::Fragments(0, 2).Owe("test");
    EXPECT_EQ(Match().HeroCardWeights()[0], 30);
    EXPECT_EQ(Data().GetFragment(0), 6) << "only what is paid can be spent";
    card.PayOff();
    EXPECT_EQ(Data().GetFragment(0), 8);
    EXPECT_EQ(Match().HeroCardWeights()[0], 30);
}

TEST_F(Formulas, BoughtOffersLeaveTheSaleDraw) {
    Data().saveData.totalIapPurchased = 1;
    Prefs().SetInt("OnBuyPackGem", 4);
    for (int pack = 0; pack < 10; ++pack) Prefs().SetInt("combo.pack" + std::to_string(pack), 1);
    // One kind of offer is left, and it lasts as long as pack 10 is unbought; after that -1 says
    // there is nothing to offer.
    EXPECT_THAT(Shares([] { return Match().RandomSalePack(); }), ElementsAre(testing::Key(2)));
    Prefs().SetInt("combo.pack10", 1);
    EXPECT_EQ(Match().RandomSalePack(), -1);
}

TEST(WeightedDraw, SkipsEmptyWeightsAndCanFallPastTheEnd) {
    constexpr std::array kWeights{0, 1, 3, 0};
    // The weights add up to 4. A roll of 0 passes the empty first entry, 0.25 lands on 1 and
    // already belongs to the next entry, and 1 lands on 4, past the end.
    EXPECT_EQ(PickWeighted(kWeights, 0), 1);
    EXPECT_EQ(PickWeighted(kWeights, 0.25f), 2);
    EXPECT_EQ(PickWeighted(kWeights, 1), std::nullopt);
}

TEST(ZRDataTable, ListsEqualKeysOutwardFromTheHit) {
    struct Row {
        int id;
    };
    const ZRDataTable<Row> table{{{3}, {3}, {3}, {5}, {7}}};
    const Row* rows = table.records.data();
    // The ids are equal, so addresses tell the rows apart: the list begins at row 1, then takes
    // the one before and the one after. GetRecord gives the first in table order instead.
    EXPECT_THAT(*table.GetRecords(3), ElementsAre(rows + 1, rows, rows + 2));
    EXPECT_EQ(table.GetRecord(3), rows);
    EXPECT_EQ(table.GetRecords(4), std::nullopt);
    EXPECT_EQ(table.GetRecord(4), nullptr);
}

}  // namespace
}  // namespace vq
