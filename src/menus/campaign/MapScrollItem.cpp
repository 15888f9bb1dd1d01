/*
 * Draws a chapter's card as open or locked, with both states going through SetLocked.
 */
#include "menus/campaign/MapScrollItem.h"

#include "data/tables/Campaign.h"
#include "platform/scene/Schema.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"

namespace vq {

VQ_COMPONENT(MapScrollItem);
VQ_COMPONENT(AnimationSelectMap);

void MapScrollItem::describe(Schema<MapScrollItem>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(mapId, imgIcon, imgInfo, objSelect, objLock, txtName, txtProgress, colorDf, colorLocked);
}

void MapScrollItem::Awake() {
    // mapId must already be set here, and must lie inside the campaign table or `at` throws.
    txtName->SetKey(Chapters().at(mapId).name);
}

void MapScrollItem::Show(const std::string& progress) {
    SetLocked(false);
    if (!progress.empty()) txtProgress->SetText(progress);
}

void MapScrollItem::SetLocked(bool locked) {
    isLocked = locked;
    imgIcon->color = locked ? colorLocked : colorDf;
    SetActive(objLock, locked);
    SetActive(imgInfo, !locked);
    // A change of state also drops the highlight, so the list has to mark the middle card again
    // afterwards.
    SetFocused(false);
}

void AnimationSelectMap::describe(Schema<AnimationSelectMap>& schema) {
    schema.Base<Component>();
    VQ_HANDLERS(AnimationMapComplete);
}

}  // namespace vq
