#pragma once

#include "platform/scene/Component.h"

namespace vq {

/// Keeps a piece of scenery in gentle motion: islands and ships bob, plants lean in the wind, gears turn.
class Drift : public Component {
public:
    static void describe(Schema<Drift>& schema);

    void Awake() override { rest = object().at; }
    void Update() override;

private:
    float bob = 0;     ///< How far it rises and sinks.
    float lean = 0;    ///< Degrees to either side.
    float period = 5;  ///< Seconds for one bob or lean.
    float spin = 0;    ///< Degrees a second.
    Vec2 rest;
};

}  // namespace vq
