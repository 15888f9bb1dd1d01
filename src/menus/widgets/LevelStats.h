#pragma once

#include <string>

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace vq {

class Image;
class Text;

/// One row of a hero's level features: a record inside the hero stat panel.
struct LevelStats {
    static void describe(Schema<LevelStats>& schema);

    void SetData(std::string description, bool locked, Sprite background, Sprite icon) const;

    Ref<Text> txtDesc;
    Ref<Object> objLock;
    Ref<Object> objUnlock;
    Ref<Image> imgBG;
    Ref<Image> imgIcon;
};

}  // namespace vq
