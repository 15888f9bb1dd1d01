#pragma once

#include "platform/scene/Component.h"

namespace vq {

class Image;

/// A light that sweeps over a picture now and then, from where it stands to the opposite place. Template: ui/kit/Shine.
class UIFlashFX : public Component {
public:
    static void describe(Schema<UIFlashFX>& schema);

    void Awake() override;
    void OnEnable() override;

private:
    Sequence Sweep();

    float Duration = 0.6f;
    float Interval = 3;
    Ref<Image> mFlashFX;  ///< The child "UIFlashFX" unless set.
    Vec2 mFXInitPos;
};

}  // namespace vq
