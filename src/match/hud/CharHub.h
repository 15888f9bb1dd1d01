#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace vq {

class Button;
class Image;
class Text;

/// The face of a hero, or of an enemy.
Sprite FighterFace(int charId, bool isPlayer);

/// The button of a 3v3 team member who is not in the fight.
class CharHub {
public:
    static void describe(Schema<CharHub>& schema);

    /// `onSelect` gets the slot. The computer's side has nothing to press.
    void Show(int slot, int charId, float hpProgress, bool isPlayer, Callback<int> onSelect = {});
    /// Starts the cool-down that follows a switch.
    void StartDelay();
    void OnDelay();
    /// The member has health left.
    bool canSelect() const { return alive; }

    int charSlot = 0;

private:
    Ref<Image> imgIcon;
    Ref<Image> imgHpProgress;
    Ref<Button> btnSelect;
    Ref<Image> imgVien;  ///< The frame.
    Sprite sprVien;
    Sprite sprVienDen;  ///< Of a fallen member.
    Ref<Image> imgDelay;
    Ref<Text> txtDelay;
    float _delay = 0;
    bool alive = false;
};

}  // namespace vq
