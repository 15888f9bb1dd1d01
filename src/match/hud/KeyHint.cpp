/*
 * Polls the input on every update and switches the whole object off after a real touch.
 */
#include "match/hud/KeyHint.h"

#include "platform/input/Input.h"
#include "platform/scene/Schema.h"

namespace vq {

VQ_COMPONENT(KeyHint);

void KeyHint::Update() {
    if (Shared<Input>().RealTouchSeen()) object().SetActive(false);
}

}  // namespace vq
