#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace vq {

class Image;

/// A hero's tile in the squad pick. Only an owned hero has one.
class SelectHeroItem : public Component {
public:
    static void describe(Schema<SelectHeroItem>& schema);

    /// Draws the hero `fighterIndex`.
    void OnShow(Callback<SelectHeroItem&> whenClicked);
    void OnClick();
    bool isSelected() const { return objSelected->ActiveSelf(); }
    void OnSelectedCard() { objSelected->SetActive(true); }
    void UnSelectedCard() { objSelected->SetActive(false); }

    int fighterIndex = 0;

private:
    Ref<Image> img_fighter;
    Ref<Image> imgBackground;
    Ref<Image> imgRank;
    Ref<Object> objSelected;
    Callback<SelectHeroItem&> onClick;
    bool unlock = false;
};

}  // namespace vq
