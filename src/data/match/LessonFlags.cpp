/*
 * Registers the two fields of a lockable control with its schema.
 */
#include "data/match/LessonFlags.h"

#include "platform/scene/Schema.h"

namespace vq {

void TutObj::describe(Schema<TutObj>& schema) {
    VQ_FIELDS(fxObj, active);
}

}  // namespace vq
