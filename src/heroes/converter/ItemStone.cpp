/*
 * Draws a soul stone's card and reports a tap on it. A list card looks up the number held of its
 * own kind, while a bench slot is given kind and number by its caller. Taps leave through the
 * event that `MergeSplitStone` shares, so a card needs no reference to the page.
 */
#include "heroes/converter/ItemStone.h"

#include "data/match/GradeArt.h"
#include "data/player/DataManager.h"
#include "heroes/converter/MergeSplitStone.h"
#include "platform/scene/Schema.h"
#include "platform/text/Format.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"
#include "shell/audio/AudioManager.h"
#include "shell/common/Reward.h"

namespace vq {

VQ_COMPONENT(ItemStone);

void ItemStone::describe(Schema<ItemStone>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(ID, imgAvatar, imgBackground, txtValue, txtName, objSelect, whenFilled, spriteReset);
    VQ_HANDLERS(OnClickButton);
}

void ItemStone::OnShow() {
    OnShow(ID, DataManager::I().GetStone(ID));
}

void ItemStone::OnShow(int kind, int value) {
    const Reward stones = Reward::Stones(kind, value);
    ID = kind;
    SetActive(whenFilled, true);
    imgBackground->sprite = GradeArt::spriteBluprintCardBg(stones.Grade());
    imgAvatar->sprite = stones.Icon();
    // A value of 0 keeps the card visible but fades its icon to 0.45; 1 or more draws it in full.
    imgAvatar->color.a = value > 0 ? 1 : 0.45f;
    txtValue->SetText(ToText(value));
    txtName->SetText(stones.Name());
}

void ItemStone::OnReset() {
    ID = -1;
    SetActive(whenFilled, false);
    imgBackground->sprite = spriteReset;
}

void ItemStone::OnClickButton() {
    PlayClick();
    MergeSplitStone::OnSelected()(ID);
}

}  // namespace vq
