#pragma once

#include <vector>

#include "platform/scene/Prefab.h"
#include "shell/audio/SoundData.h"

namespace vq {

/// Which reaction the struck fighter runs.
enum class HitType { Normal, Hard, Broken };

/// `None` leaves the camera still.
enum class HitDirection { Horizontal, Vertical, None };

enum class HitDataIndexName {
    NONE,
    ATK_COMBO_1,
    ATK_COMBO_2,
    ATK_COMBO_3,
    ATK_COMBO_4,
    NORMAL_MOVE,
    ULTIMATE_MOVE_0,
    SUPER_ATK_1,
    SUPER_ATK_2,
    SUPER_ATK_PUSH,
    DASH_ATK,
    COUNTER,  ///< What an attacker takes when the hit is countered.
    COUNTER_ATK,
    ULTIMATE_MOVE_1,
    ULTIMATE_MOVE_LOSE,  ///< The middle hits of a skill, and what a lost beam clash costs.
    ULTRA_MOVE,
};

/// One hit that a fighter or a skill can deal, with the damage formulas.
struct HitData {
    static void describe(Schema<HitData>& schema);

    HitDataIndexName index = HitDataIndexName::NONE;
    HitType hitType = HitType::Normal;
    HitDirection hitDirection = HitDirection::Horizontal;
    int dame = 0;  ///< Base damage.
    Prefab hitFx;
    bool useFxWithRankUp = false;  ///< Skills take their effect from `hitFxs`, by the owner's rank-ups.
    std::vector<Prefab> hitFxs;
    SoundIndex hitSound = SoundIndex::None;
    float pushForce = 0;  ///< The knock-back's starting speed.
    float friction = 0;   ///< The share of that speed lost per second.
    float stunTime = 0;
    float moveTime = 0;  ///< How long the knock-back moves the fighter.
    bool canCounter = false;
    bool canBreakBlock = false;

    /// Dealt by hero `ID` at a level.
    int getDamage(int level, int ID) const;
    int getDamage_NextRank(int level, int ID) const;
    /// Dealt by the computer, in the current mode and level or round.
    int getDamage_NPC() const;
};

}  // namespace vq
