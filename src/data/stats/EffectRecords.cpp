/*
 * Lists, for each of the two effect records, the fields that its schema covers.
 */
#include "data/stats/EffectRecords.h"

#include "platform/scene/Schema.h"

namespace vq {

void FighterEffectItem::describe(Schema<FighterEffectItem>& schema) {
    VQ_FIELDS(prefab, offset);
}

void ParticleEffect::describe(Schema<ParticleEffect>& schema) {
    VQ_FIELDS(prefab, timeCreate, offset, isAutoDestroy);
}

}  // namespace vq
