#pragma once

#include <string>
#include <vector>

#include "data/stats/EffectRecords.h"
#include "shell/audio/SoundData.h"

/// The tuning of a fighter's moves. Times are seconds since the state began, speeds world units a second.
namespace vq {

/// One step of the attack combo.
struct AtkStateData {
    static void describe(Schema<AtkStateData>& schema);

    std::string animATK_0 = "Atk_Combo_0";
    std::string animATK_1 = "Atk_Combo_7";
    std::string animATK_2 = "Atk_Combo_2";
    std::string animATK_3 = "Atk_Combo_3";
    float spdMax = 0;  ///< The lunge's starting speed.
    SoundIndex atkSound = SoundIndex::None;
    float friction = 0;  ///< The speed lost per second.
    float moveTime = 0;
    float endTime = 0;
    float changeTime = 0;  ///< From then on another action may follow.

    /// What this record plays as step 0 to 3.
    const std::string& Animation(int step) const;
};

struct DashStateData {
    static void describe(Schema<DashStateData>& schema);

    float waitTime = 0;    ///< The fighter appears beside the opponent.
    float changeTime = 0;  ///< The computer may choose its follow-up.
    float endTime = 0;
    float kiCost = 0;
};

struct ChargeEnergyData {
    static void describe(Schema<ChargeEnergyData>& schema);

    float recoverySpd = 0;   ///< Energy per second.
    float waitTime = 0;      ///< Before the charge starts.
    float tranformTime = 0;  ///< The same, when it starts with a transformation.
};

struct CounterStateData {
    static void describe(Schema<CounterStateData>& schema);

    float spd = 0;
    float moveTime = 0;
    float friction = 0;     ///< The speed is multiplied by this at each step.
    float endTime = 0;      ///< Of a stance that nothing triggered.
    float counterTime = 0;  ///< Of a triggered counter.
    std::vector<Projectile> projectile;
    std::vector<ParticleEffect> particleFx;
};

/// The strong dash attack.
struct SuperMoveData {
    static void describe(Schema<SuperMoveData>& schema);

    SoundIndex pushSound = SoundIndex::None;
    SoundIndex atkSound = SoundIndex::None;
    float moveTime = 0;
    float endMoveTime = 0;  ///< The end, after a miss.
    float endAtkTime = 0;   ///< The end, counted from a hit.
    float spdMax = 0;
    float friction = 0;  ///< The share of the speed lost per second.
};

/// The ki shot.
struct NormalMoveData {
    static void describe(Schema<NormalMoveData>& schema);

    Projectile projectile;
    ParticleEffect particleFx;
    std::string anim0 = "Normal_Skill_0";
    std::string anim1 = "Normal_Skill_1";
    float endTime = 0;
    float kiCost = 0;
};

/// The ultimate or the ultra move.
struct SkillMoveData {
    static void describe(Schema<SkillMoveData>& schema);

    bool useDataWithRankUp = false;  ///< Take `anims`, `projectiles` and `prepareFx` by the fighter's rank-ups.
    bool isUpSorting = false;        ///< The fighter is drawn in front meanwhile.
    Projectile projectile;
    std::vector<Projectile> projectiles;
    std::vector<ParticleEffect> prepareFx;
    std::vector<ParticleEffect> auraFx;
    bool rightProjectile = false;  ///< Ultra only: the skill is turned the way that the fighter faces.
    std::string anim;
    std::vector<std::string> anims;
    float endTime = 0;
    float chargeEnergyTime = 0;  ///< The wind-up, which a dash can interrupt.
    float pushSpeed = 0;         ///< What a tap adds in a beam clash.
    float kiCost = 0;
    bool flash = false;   ///< The fighter first jumps toward the opponent.
    float flashTime = 0;  ///< Ultimate only: how long that takes.
    float flashDelta = 10;
    float zoomSize = 0;
    float viewSize = 0;      ///< The camera's widest view once the skill is out.
    bool hasRanger = false;  ///< The computer starts it only within `ranger`.
    float ranger = 0;
};

using UltimateMoveData = SkillMoveData;
using UltraMoveData = SkillMoveData;

}  // namespace vq
