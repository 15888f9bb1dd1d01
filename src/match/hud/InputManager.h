#pragma once

namespace vq {

class InputNote;

/// The names of the fight buttons.
namespace button {
inline constexpr const char* kAttack = "ATK";
inline constexpr const char* kKi = "KI";
inline constexpr const char* kBeam = "BEAM";
inline constexpr const char* kUltra = "ULTRA";
inline constexpr const char* kTeleport = "TELEPORT";
inline constexpr const char* kBlock = "BLOCK";
inline constexpr const char* kCharge = "CHARGE";
inline constexpr const char* kScreenTab = "SCREEN_TAB";
}  // namespace button

/// One step of the human fighter's controls, as far as locks, cool-downs and lessons let them through.
class InputManager {
public:
    void UpdateInput();

    float moveX = 0;  ///< With `moveY` a unit vector, or zero.
    float moveY = 0;
    bool charge = false;  ///< Held.
    bool blockHold = false;

    // Pressed in this step.
    bool attack = false;
    bool blockPress = false;
    bool ki = false;
    bool beam = false;
    bool ultra = false;
    bool teleport = false;
    bool screenTab = false;

    bool unlockUltra = false;  ///< The active hero's level allows the ultra move. The fighter sets this.

private:
    void ClearPresses();
    void ReadPad();
    void ReadInTutorial();
    void ReadInUltraLesson();
    void ReadInFight();
    void ReadSkillButtons(InputNote& note);
};

}  // namespace vq
