#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "shell/common/Reward.h"

namespace vq {

class Drawable;
class FragmentBar;
class Image;
class Text;

/// The front of a large card, in the colour of its grade. It only shows. Template: ui/shop/PrizeFace.
class PrizeFace : public Component {
public:
    static void describe(Schema<PrizeFace>& schema);

    void Show(const Reward& prize) { Show(prize, prize.Grade()); }
    void Show(const Reward& prize, ERank grade);

    Ref<Text> txtAddValue;
    Ref<FragmentBar> progress;  ///< On a hero's card. Whoever knows what is granted when fills it.

private:
    Sprite Picture(const Reward& prize) const;

    Ref<Image> frame;
    Ref<Object> objCoin;  ///< The look of an item, and that of a hero.
    Ref<Object> objHero;
    Ref<Image> imgCoin;
    Ref<Image> imgIcon;
    Ref<Image> imgGrade;
    Ref<Text> txtName;
    Refs<Drawable> lights;  ///< These take the grade's colour.
    Sprite spriteCoin;      ///< Heaps, in place of the single coin and gem of the small cards.
    Sprite spriteGem;
};

}  // namespace vq
