#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace vq {

class Image;
class Text;

/// A hero's fragments against what the next step takes. Template: ui/kit/FragmentBar.
class FragmentBar : public Component {
public:
    static void describe(Schema<FragmentBar>& schema);

    /// For the next level of an owned hero, and for unlocking any other.
    static int FragmentsNeeded(int hero);

    void Show(int have, int need);
    /// `incoming` counts fragments that are about to be granted.
    void ShowHero(int hero, int incoming = 0);

private:
    Ref<Image> imgProgress;
    Ref<Text> txtProgress;
    Ref<Object> objArrow;                   ///< Shown when there are enough.
    std::array<Sprite, 2> spritesProgress;  ///< Enough, not yet.
};

}  // namespace vq
