#pragma once

#include "data/Enums.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace vq {

class Button;
class Image;
class Text;

/// One talent on the roulette. Template: ui/talents/Node.
class TalentNode : public Component {
public:
    static void describe(Schema<TalentNode>& schema);

    /// Draws the talent's level, at rest.
    void Show();
    void OnClick();
    /// Above 1, the node is also lit.
    void OnScale(float scale, float time);
    /// Shows the level that the talent has just gained.
    void ShowUpgrade();

    ETalent talent = ETalent::STRENGTH;
    Ref<Button> btnTalent;
    Sprite spBgNormal;
    Sprite spIconNormal;

private:
    void Light(bool isLit);

    Sprite spBgClick;
    Sprite spIconLock;
    Ref<Image> imgBg;
    Ref<Image> imgIcon;
    Ref<Text> txtLevel;
    Ref<Object> objLevel;  ///< The badge that holds the level.
    Ref<Object> objLock;
    Ref<Image> imgHalo;  ///< Fades behind the roulette's light, which so leaves a trail.
};

}  // namespace vq
