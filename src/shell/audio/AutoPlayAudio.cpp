/*
 * Plays a pooled object's sound on spawning and books its return to the pool above it.
 */
#include "shell/audio/AutoPlayAudio.h"

#include "data/player/DataManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/pool/SpawnPool.h"
#include "platform/scene/Schema.h"

namespace vq {

VQ_COMPONENT(AutoPlayAudio);

void AutoPlayAudio::describe(Schema<AutoPlayAudio>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(source, lifeTime);
}

void AutoPlayAudio::OnSpawned() {
    if (DataManager::I().isSoundOn()) source->Play();
    // The longer time wins: lifeTime 0.5 with a 1.2 second clip gives 1.2, even when sound is off.
    if (auto* pool = object().FindInParents<SpawnPool>())
        pool->Despawn(object(), std::max(lifeTime, source->clip.Length()));
}

}  // namespace vq
