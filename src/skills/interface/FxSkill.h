#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace vq {

class ClipPlayer;
class Image;

/// The banner of an ultimate or ultra move, in the colours of the side that makes it.
class HighLightSkill : public Component {
public:
    static void describe(Schema<HighLightSkill>& schema);

    void OnShowFx(bool isPlayer);

private:
    Ref<ClipPlayer> skeletonAnimation;
    std::string anim;
    std::string anim_boss;
    Ref<Image> imgBG;
    std::array<Sprite, 2> sprites_bg;  ///< The player's, the enemy's.
};

/// Shows that banner on a canvas behind the fighters. Template: ui/SkillBanner.
class FxSkill : public Component {
public:
    static void describe(Schema<FxSkill>& schema);

    void OnShow(bool isPlayer);

private:
    Ref<HighLightSkill> hlSkill;
};

}  // namespace vq
