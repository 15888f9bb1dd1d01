#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace vq {

class FxHero;
class HeroUIManager;
class Image;

/// Shows a hero off: the live figure in its grade's aura, among pictures in its element's colours.
class HeroStage : public Component {
public:
    static void describe(Schema<HeroStage>& schema);

    void Show(int hero);
    /// The figure lights up and cheers, and then goes back to its pose.
    void Cheer();

private:
    Ref<HeroUIManager> heroUI;
    Ref<FxHero> aura;
    Refs<Image> elemental;
};

}  // namespace vq
