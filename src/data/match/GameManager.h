#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/Enums.h"
#include "data/GameConfig.h"
#include "data/SingletonMono.h"
#include "data/match/BoosterFlag.h"
#include "data/match/GradeArt.h"
#include "platform/core/Event.h"
#include "shell/views/ViewIndex.h"

namespace vq {

/// A fight as it stood when it began. What follows its last blow reports and rules by this, though the blow's own step
/// has moved the campaign on by then.
struct FoughtFight {
    int dif = 0;
    int map = 0;  ///< The campaign chapter and level fought, as selected.
    int level = 0;
    int progress = 0;       ///< `GameManager::GetTotalLevel` as it began.
    bool isRigged = false;  ///< See `GameManager::IsHardLevel`.

    /// The level fought, counted over all chapters.
    int TotalLevel() const { return level + map * kLevelsPerChapter; }
};

/// The match context, carried across scenes: who fights whom, where, and which screen opens afterwards. It also
/// holds the reward formulas (Rewards.cpp) and the economy's random draws (Draws.cpp).
class GameManager : public SingletonMono<GameManager>, public GradeArt {
public:
    /// The keys of the offers that the draws here look at.
    static constexpr const char* kRemoveAdsBoughtKey = "OnBuyPackRemoveAds";
    static constexpr const char* kSupplyPacksBoughtKey = "OnBuyPackGem";
    static std::string ComboPackKey(int pack) { return "combo.pack" + std::to_string(pack); }
    static std::string DoubledGemsKey(int pack) { return "packgemx2" + std::to_string(pack); }

    int npc = 0;  ///< A row of the enemy table; `npc2` and `npc3` join it in 3v3.
    int npc2 = 0;
    int npc3 = 0;
    int map = 0;        ///< A row of the stage table.
    int currentHP = 0;  ///< Carried from one survival fight to the next.
    bool isWin = false;
    bool isPrefectWin = false;
    int totalBonus = 0;
    GameMode gameMode = GameMode::ARCADE;
    GameDifficult gameDifficult = GameDifficult::EASY;
    ViewIndex defaultViewIndex = ViewIndex::EmptyView;  ///< Opens when the main scene has loaded.
    /// Boosters bought for the next fight, which reads and clears them.
    BoosterFlag BoostPower{"booster.power"};
    BoosterFlag BoostHp{"booster.hp"};
    BoosterFlag BoostKi{"booster.ki"};

    void Awake() override;
    void Init(const Action& callback);

    /// The 3v3 team, led by the selected hero; -1 is an empty slot. These are stored, and a stored value that is no
    /// hero reads as the default.
    int player() const;
    void SetPlayer(int hero);
    int player2() const;
    void SetPlayer2(int hero);
    int player3() const;
    void SetPlayer3(int hero);
    /// The hero last fielded in the campaign, and in 3v3.
    int cachePlayerStory() const;
    void SetCachePlayerStory(int hero);
    int cachePlayer3vs3() const;
    void SetCachePlayer3vs3(int hero);
    /// The campaign track: 0 normal, 1 hard.
    int dif() const;
    void SetDif(int track);

    /// Prepares the enemy and opens the versus splash.
    void OnPlay();
    /// By the selected level and track.
    void ChooseAiLevel();
    int GetEnemyAILevel() const;
    void RandomMap();
    void NextEnemy();
    void ResetNewMatch();
    void ResetVernusMatch();
    /// Ends a run of fights, and chooses the screen for the way back. The parameters are used once.
    void ClearToMenu();
    void ClearToMenu(ViewIndex viewIndex, std::shared_ptr<ViewParams> params);
    bool CheckEndSurvivalMode() const;

    /// Holds what the fight that begins now is, from its first step until its scene goes.
    void BeginFight();
    void EndFight();
    /// The fight being fought or just ended; outside a battle, the one that would begin now.
    FoughtFight Fight() const { return fought.value_or(FightNow()); }

    /// The second level, which is rigged to be lost until the hero has levelled up twice. A fight keeps what it was
    /// when it began, so the rule of its last blows and its reports stay those of the level fought.
    bool IsHardLevel() const;
    bool isLevelBoss(int level) const;
    bool isFinalBoss(int level) const;
    /// The furthest level of the normal track, counted over all chapters.
    int GetTotalLevel() const;
    static int GetLevelCurrent(int level, int map) { return level + map * kLevelsPerChapter; }
    bool isWeekend() const;
    bool isHasX2Gem() const;

    int GetZenieReward() const;
    int GetCoinReward(int level, int map) const;
    int GetGemReward(int level, int map) const;
    int GetHeroReward(int level, int map) const;
    int GetTicket3vs3Reward(int /*map*/) const { return 1; }
    /// Draws, and counts a success against the map's allowance.
    int GetGem3vs3Reward(int map);
    /// What the level features of this hero, and the shared ones of all heroes, add to a value.
    float GetValueBonus(int idHero, float baseValue, FeatureOption my_option) const;

    int RandomStoneCommon() const;
    int RandomStoneEpic() const;
    /// A new player's first hero comes most often until it holds a few fragments; then the selected hero three
    /// times as often as each other one.
    std::array<int, kHeroCount> HeroCardWeights() const;
    int RandomHero() const;
    int RandomTalentID() const;
    /// A hero that the player lacks, by the unlock weights.
    int RandomHeroUnlock() const;
    /// What `RandomHeroUnlock` gives when it has nothing to draw from, as for a player who owns every hero: the last
    /// hero. None while it has a hero to draw.
    std::optional<int> KnownHeroUnlock() const;
    int RandomHeroConvert(int id) const;
    /// 0 remove ads, 1 supplies, 2 combo packs; -1 when nothing is left to offer.
    int RandomSalePack() const;

private:
    void OnSceneLoaded(int scene);
    void DrawEnemy();
    void ForgetRun();
    FoughtFight FightNow() const;
    bool IsRiggedNow() const;

    int enemyAILv = 0;
    std::vector<int> arcadeLastEnemy;  ///< Beaten in this arcade or survival run.
    std::shared_ptr<ViewParams> viewParams;
    std::optional<FoughtFight> fought;
};

/// Whether the match is three against three.
bool IsTeamBattle();

}  // namespace vq
