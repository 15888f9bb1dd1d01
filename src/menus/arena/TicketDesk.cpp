/*
 * Shows tickets as "held/allowance" and greys their button at zero or below.
 */
#include "menus/arena/TicketDesk.h"

#include "platform/scene/Schema.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"

namespace vq {

void TicketDesk::describe(Schema<TicketDesk>& schema) {
    VQ_FIELDS(label, button);
}

void TicketDesk::Show(int held, int allowance) {
    // Kept so that the owning view can test it on a press.
    tickets = held;
    label->SetText(Format("{0} {1}/{2}", ToUpper(Localize("Other.Remaining")), held, allowance));
    button->grey = held <= 0;
}

}  // namespace vq
