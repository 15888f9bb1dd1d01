#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace vq {

class ClipPlayer;
class FragmentBar;
class Image;
class SnapList;
class Text;

/// One hero's card in the carousel. Template: ui/heroes/Card.
class ShopItem : public Component {
public:
    static void describe(Schema<ShopItem>& schema);

    void OnShow() { OnShow(fighterIndex); }
    void OnShow(int id);
    /// Scrolls the carousel to a hero.
    void Jump(int id);
    void OnSelectedCard() { ShowLook("Selected"); }
    void OnUnSelectedCard() { ShowLook("Idle"); }

    int fighterIndex = 0;

private:
    void ShowLook(const char* clip);

    Ref<Image> img_fighter;
    Ref<Image> imgBackground;
    Ref<Image> imgRank;
    Refs<Image> elemental;
    Ref<Text> txtName;
    Ref<Object> objLock;
    Ref<Object> objActive;  ///< Marks the played hero.
    Ref<FragmentBar> obj_progress;
    Ref<ClipPlayer> anim;
    Ref<SnapList> magnetic;
    Color lockedTint;
};

}  // namespace vq
