/*
 * Gathers compile-time constants: tuning numbers and resource path patterns inside a struct, and
 * table sizes at namespace scope. The sizes fix array lengths and index arithmetic elsewhere, so
 * changing one means checking the tables and loops built on it. Nothing here holds state.
 */
#pragma once

namespace vq {

/// The game-wide constants. In a path, "{0}" stands for the name of a stage, a fighter or a picture.
struct GameConfig {
    static constexpr float BASE_EFFECT_SIZE = 35.0f;
    static constexpr float RESKIN_CONFIG_BODY_SCALE = 1.0f;
    static constexpr float RESKIN_CONFIG_SPRITE_SCALE = 15.0f;
    static constexpr int MAX_VIEW_ADS_REWARD = 20;
    static constexpr int SHOW_ADS_MATCH = 1;
    static constexpr int BOOST_BONUS_TIME = 3;
    static constexpr int UNLOCK_NEW_CHAR_NUM = 3;
    static constexpr int MAX_ATK_COMBO = 4;

    static constexpr const char* EFFECT_POOL_NAME = "InGameEffect";
    static constexpr const char* MAP_PATH = "Map/{0}";
    static constexpr const char* NPC_PREFAB_PATH = "Characters/AI";
    static constexpr const char* PLAYER_PREFAB_PATH = "Characters/PLAYER";
    static constexpr const char* FIGHETR_CONFIG_PATH = "CharacterInfo/{0}";
    static constexpr const char* INTRO_PATH = "UI/Intro/{0}";
    static constexpr const char* MENU_AVATAR_PATH = "UI/MenuAvatar/{0}";
    static constexpr const char* INGAME_AVATAR_PATH = "UI/MenuAvatar/{0}";

    static constexpr int CASINO_TIME_COOLDOWN = 900;
    static constexpr int STARTER_PACK_LIMIT_TIME = 86400;
    static constexpr int COMBO_PACK_1_LIMIT_TIME = 86400;
    static constexpr int COMBO_PACK_2_LIMIT_TIME = 86400;
    static constexpr int COIN_TO_SPIN = 200;
    static constexpr int COIN_TO_REBORN = 200;
    static constexpr int MAX_TOURNAMENT_TICKET = 5;
    static constexpr int MAX_BOSSMODE_TICKET = 3;

    static constexpr int BATTLE_PASS_PROGRESS_MAX = 1000;
    static constexpr int BATTLE_PASS_DAILY_PROGRESS_MAX = 200;
    static constexpr int BATTLE_PASS_TOTAL_DAYS = 10;
    static constexpr int BATTLE_PASS_PROGRESS_GIFT = 50;
};

// The length of the per-hero weight arrays, whose valid indices are 0 to 13. A larger count would
// pad a fixed weight list with zeros, so new heroes need weights too.
inline constexpr int kHeroCount = 14;
inline constexpr int kChapterCount = 11;
// Chapters and levels count from 0 and combine as level + chapter * 15: level 3 of chapter 2 is
// 33.
inline constexpr int kLevelsPerChapter = 15;
inline constexpr int kStarsPerLevel = 3;
inline constexpr int kStoneKinds = 7;
inline constexpr int kTalentCount = 9;
inline constexpr int kAiLevels = 30;
inline constexpr int kBattlePassNodes = 10;

}  // namespace vq
