#pragma once

#include "platform/scene/Component.h"

namespace vq {

/// Keeps its object over a fight control, wherever the screen's shape has put that.
class LessonPointer : public Component {
public:
    static void describe(Schema<LessonPointer>& schema);

    void LateUpdate() override;

private:
    std::string control;  ///< A button's name; without one, the right arm of the direction pad.
};

}  // namespace vq
