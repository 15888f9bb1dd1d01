#pragma once

#include "platform/scene/Component.h"

namespace vq {

struct GiftItem;

/// A bubble that shows one reward.
class ToolTipItem : public Component {
public:
    void Show(Vec2 /*pos*/, const GiftItem& /*item*/, Action /*hide*/, float /*hideTime*/) { object().SetActive(true); }
};

}  // namespace vq
