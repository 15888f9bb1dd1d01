#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace vq {

class Image;
class Text;

/// A mode's remaining tickets, and the button that they pay for, which is grey without one.
struct TicketDesk {
    static void describe(Schema<TicketDesk>& schema);

    void Show(int held, int allowance);

    Ref<Text> label;
    Ref<Image> button;
    int tickets = 0;
};

}  // namespace vq
