/*
 * Gives access to the stage's bounds and start points, finding the tagged object anew on each
 * call.
 */
#include "match/stage/MapInfo.h"

#include "platform/scene/Schema.h"

namespace vq {

VQ_COMPONENT(MapInfo);

void MapInfo::describe(Schema<MapInfo>& schema) {
    VQ_FIELDS(left, right, sky, ground, p1SpawmPoint, p2SpawmPoint);
}

MapInfo& MapInfo::Current() {
    return Ref<Object>(Object::FindWithTag(kTag))->Get<MapInfo>();
}

}  // namespace vq
