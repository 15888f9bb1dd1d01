#pragma once

#include "platform/core/Event.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace vq {

class Image;
class Text;

/// A soul stone's card: in the list, or as a slot of a merge or a split. Template: ui/converter/Stone.
class ItemStone : public Component {
public:
    static void describe(Schema<ItemStone>& schema);

    /// Its own kind, with the number held.
    void OnShow();
    void OnShow(int kind, int value);
    void OnReset();
    void OnSelectedCard(bool isSelected) { SetActive(objSelect, isSelected); }
    void OnClickButton();

    int ID = -1;  ///< The kind; -1 while empty.

private:
    Ref<Image> imgAvatar;
    Ref<Image> imgBackground;
    Ref<Text> txtValue;
    Ref<Text> txtName;
    Ref<Object> objSelect;
    Refs<Object> whenFilled;
    Sprite spriteReset;
};

}  // namespace vq
