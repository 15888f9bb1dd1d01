#pragma once

namespace vq {

/// The grade of a hero or an enemy. The names are shown as they are.
enum class ERank { e, D, C, B, A, AA, S, SS, SSS };

/// `VERSUS` is the campaign.
enum class GameMode { ARCADE, VERSUS, SURVIVAL, TRANING, TOURNAMENT, MODE_3VS3 };

enum class GameDifficult { EASY, MEDIUM, HARD, HELL };

/// What a price is paid in, or what a reward consists of. `ZENIE` is coins.
enum class CurrencyType {
    ZENIE,
    FRAGMENT,
    ADS,
    DIRECT_ADS,
    COMMING_SOON,
    NOEL_GIFT,
    GEM,
    KEY_EPIC,
    KEY_COMMON,
    STONE,
    TICKET_SPIN,
    MISSION_MEDAL,
    FREE_REVIVAL,
    ENERGY,  ///< Ours: the energy that a refill owes while its icons fly. No table names it.
};

/// The account-wide talents.
enum class ETalent {
    STRENGTH,         ///< Flat hit points.
    RECOVER,          ///< Share of hit points added to a revive.
    PATROL_EARNINGS,  ///< Share of coins added to a win.
    DMG_BOOSTER,      ///< Share added to the damage booster.
    HP_BOOSTER,       ///< Share added to the health booster.
    ENERGY,           ///< Flat energy cap.
    SKILL_SPECIAL,    ///< Seconds off the special skill's cool-down.
    SKILL_ULTIMATE,   ///< Seconds off the ultra skill's cool-down.
    POWER,            ///< Share added to all damage.
};

/// What a daily mission counts. The numbers are stored.
enum class TypeMission {
    STORY_MODE_NORMAL,
    TOURNAMENT,
    VIDEOADS,
    CASINO,
    CHEST_EPIC,
    CHEST_COMMON,
    ONLINE_GIFT,
    UPGRADE_HERO,
    UNLOCK_HERO,
    CONVERT_CARD,
    REVIVE,
    LOGIN,
    ALL,
    STORY_MODE_HARD,
    SPLIT,
    MERGE,
};

/// What a hero's level feature improves.
enum class FeatureOption { Ultimate_Skill, Damge, HP, Speed, KI };

}  // namespace vq
