/*
 * Names the fields of a fighter's sound entry to the schema.
 */
#include "shell/audio/SoundData.h"

#include "platform/scene/Schema.h"

namespace vq {

void SoundData::describe(Schema<SoundData>& schema) {
    VQ_FIELDS(soundIndex, clip, volume, pitch, isLoop);
}

}  // namespace vq
