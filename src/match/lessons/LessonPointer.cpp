/*
 * Moves a lesson's pointer to the named button on each late update, or to the direction pad when
 * no such button is found. With neither present it stays where it was.
 */
#include "match/lessons/LessonPointer.h"

#include "platform/input/TouchControls.h"
#include "platform/scene/Schema.h"

namespace vq {

VQ_COMPONENT(LessonPointer);

void LessonPointer::describe(Schema<LessonPointer>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(control);
}

void LessonPointer::LateUpdate() {
    if (const TouchButton* button = TouchButton::Named(control)) {
        object().SetPosition(button->Centre());
    } else if (const TouchPad* pad = TouchPad::Active()) {
        // A quarter of the width from the centre: on a pad 200 wide, 50 to the right, halfway to
        // the edge.
        object().SetPosition(pad->Centre() + Vec2{pad->object().size.x / 4, 0});
    }
}

}  // namespace vq
