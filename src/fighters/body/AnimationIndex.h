/*
 * Holds the animation names as shared constants, so that the code that plays an animation and the
 * code that recognises it use the same text. Names are compared in full, so each must match the
 * rig's spelling to the letter, odd spellings included.
 */
#pragma once

#include <string_view>

/// The animations that the fighters' code asks for by name. Stat assets name the others.
namespace vq::AnimationIndex {

inline constexpr std::string_view IDLE = "idle_3_1";
inline constexpr std::string_view INTRO = "Tranform_2_2";
inline constexpr std::string_view VICTORY = "idle_2_1";
inline constexpr std::string_view RUN = "run";
inline constexpr std::string_view TAKE_OFF = "Jump_Up_1";
inline constexpr std::string_view JUMP_UP = "Jump_Up_1_1";
inline constexpr std::string_view JUMP_DOWN = "Jump_Down_1_1";
inline constexpr std::string_view LAND = "Jump_Down_1";
inline constexpr std::string_view MOVE_DOWN = "Move_Down";

inline constexpr std::string_view BLOCK = "Block";
inline constexpr std::string_view COUNTER_PREPARE = "Counter_prepare";
inline constexpr std::string_view COUNTER = "Push";
inline constexpr std::string_view CHARGING = "buff_power_2_2_2";
inline constexpr std::string_view TRANSFORM = "Tranform_1_1";

inline constexpr std::string_view ATK_COMBO_0 = "Atk_Combo_0";
// The numbers in the assets do not follow the combo's order: the second step plays `Atk_Combo_7`,
// while `Atk_Combo_1` is a teleport attack.
inline constexpr std::string_view ATK_COMBO_1 = "Atk_Combo_7";
inline constexpr std::string_view ATK_COMBO_2 = "Atk_Combo_2";
inline constexpr std::string_view ATK_COMBO_3 = "Atk_Combo_3";
inline constexpr std::string_view SUPER_ATK = "Atk_Strong_1";
inline constexpr std::string_view SUPER_ATK_DASH = "Atk_Strong_Dash";
inline constexpr std::string_view TELEPORT = "Teleport";
// SpineAnimator counts this and the next two as dash attacks, which are live from their start.
inline constexpr std::string_view TELEPORT_ATK_UP = "Atk_Combo_1";
inline constexpr std::string_view TELEPORT_ATK_DOWN = "Atk_Combo_4";
inline constexpr std::string_view TELEPORT_ATK_BACK = "Atk_Combo_5";

inline constexpr std::string_view HIT_NORMAL_0 = "Hit_Normal_0";
inline constexpr std::string_view HIT_NORMAL_1 = "Hit_Normal_1";
// The same text as `HIT_NORMAL_1`, so a comparison by name cannot tell the two apart.
inline constexpr std::string_view HIT_HARD = HIT_NORMAL_1;
inline constexpr std::string_view DEAD = "Hit_die";

}  // namespace vq::AnimationIndex
