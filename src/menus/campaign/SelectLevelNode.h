#pragma once

#include "platform/core/Color.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace vq {

class Button;
class Image;
class Text;

/// One level's button on a chapter's map.
class SelectLevelNode : public Component {
public:
    static void describe(Schema<SelectLevelNode>& schema);

    /// Makes this the button of a level: its enemy, label, frame and size.
    void Assign(int chapter, int level, int enemy);
    /// Draws the player's progress on the current track.
    void Show(int chapter);

    int levelId = 0;
    int charId = 0;
    bool isLevelBoss = false;
    bool unlock = false;
    Ref<Button> btnNode;

private:
    Ref<Image> imgLevel;  ///< The enemy's face.
    Ref<Image> imgFrame;
    Sprite spriteNormal;
    Sprite spriteBoss;
    Ref<Text> txtLevel;
    Ref<Object> objLabel;
    Ref<Object> objBoss;  ///< In place of the label.
    Ref<Object> objReward;
    Refs<Image> imgStars;
    Color colorLocked = kWhite;  ///< Tints the grey of a level that is not open.
    float boosSize = 1.3f;
};

}  // namespace vq
