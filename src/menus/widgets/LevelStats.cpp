/*
 * Fills one feature row in a single call, so that its pictures, text and lock state change
 * together.
 */
#include "menus/widgets/LevelStats.h"

#include "platform/scene/Schema.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"

namespace vq {

void LevelStats::describe(Schema<LevelStats>& schema) {
    VQ_FIELDS(txtDesc, objLock, objUnlock, imgBG, imgIcon);
}

void LevelStats::SetData(std::string description, bool locked, Sprite background, Sprite icon) const {
    imgBG->sprite = std::move(background);
    imgIcon->sprite = std::move(icon);
    txtDesc->SetText(std::move(description));
    // A locked row has its text in the middle, an unlocked one at the top right.
    txtDesc->align = locked ? TextAlign::Center : TextAlign::Right;
    txtDesc->valign = locked ? VerticalAlign::Middle : VerticalAlign::Top;
    SetActive(objLock, locked);
    SetActive(objUnlock, !locked);
}

}  // namespace vq
