#pragma once

#include "platform/scene/Component.h"

namespace vq {

class AudioSource;

/// A pooled object that plays its sound when it is handed out, and goes back when that or `lifeTime` is over.
class AutoPlayAudio : public Component {
public:
    static void describe(Schema<AutoPlayAudio>& schema);

    void OnSpawned() override;

private:
    Ref<AudioSource> source;
    float lifeTime = 0;
};

}  // namespace vq
