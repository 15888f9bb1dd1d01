#pragma once

#include "platform/scene/Component.h"

namespace vq {

/// Shrinks its object on screens that are narrower than it is.
class FitWidth : public Component {
public:
    static void describe(Schema<FitWidth>& schema);

    void OnEnable() override { Update(); }
    void Update() override;

private:
    float reserved = 0;  ///< Width that the screen needs for other things beside it.
};

}  // namespace vq
