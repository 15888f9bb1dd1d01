#pragma once

#include "platform/audio/AudioClip.h"

namespace vq {

template <class T>
class Schema;

/// The sounds of a fighter.
enum class SoundIndex {
    None,
    TELEPORT,
    KI_CHARGE_START,
    KI_CHARGE_LOOP,
    JUMP,
    ATK_1,
    ATK_2,
    ATK_3,
    HIT_1,
    HIT_2,
    HIT_3,
    HIT_4,
    HIT_5,
    NORMAL_SKILL,
    FINAL_SKILL_CHARGE,
    FINAL_SKILL_LAUNCH,
    TRANSFORM,
    COUNTER,
    GROUND_SMASH,
};

/// One entry of a stat asset's sound list.
struct SoundData {
    static void describe(Schema<SoundData>& schema);

    SoundIndex soundIndex = SoundIndex::None;
    AudioClip clip;
    float volume = 0.7f;
    float pitch = 1;
    bool isLoop = false;
};

}  // namespace vq
