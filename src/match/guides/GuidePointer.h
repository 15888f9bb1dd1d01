#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace vq {

class Text;

/// A guide's hand, glow and speech bubble, which find their own places around a control and stay on the screen.
class GuidePointer : public Component {
public:
    /// Where the bubble goes. By itself it takes the side of the screen's middle, and a screen whose title would be
    /// hidden there can choose the other side.
    enum class Side { Auto, Above, Below };

    static void describe(Schema<GuidePointer>& schema);

    /// Without a message there is no bubble.
    void Show(Object& control, const std::string& messageKey, Side side = Side::Auto);

    void LateUpdate() override;

private:
    Ref<Object> glow;
    Ref<Object> hand;  ///< Points up and to the left, with its finger tip on its origin.
    Ref<Object> bubble;
    Ref<Object> tail;  ///< Hangs from the bubble's bottom edge.
    Ref<Text> message;
    Ref<Object> target;
    Side bubbleSide = Side::Auto;
};

}  // namespace vq
