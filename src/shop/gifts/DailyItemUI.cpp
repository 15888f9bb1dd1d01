/*
 * Draws a tile from what its owner hands in and decides nothing itself: Show sets the gift and
 * then the state, Claimed changes the state alone, and SetLabel touches only the timer text.
 */
#include "shop/gifts/DailyItemUI.h"

#include "platform/scene/Schema.h"
#include "platform/text/Format.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace vq {

VQ_COMPONENT(DailyItemUI);

void DailyItemUI::describe(Schema<DailyItemUI>& schema) {
    VQ_FIELDS(btnGet, imgIcon, txtValue, objTarget, objDone, txtTimer, txtName, objFragment);
}

void DailyItemUI::Show(State state, const Look& look) {
    imgIcon->sprite = look.icon;
    txtValue->SetText(Format("x{0}", look.amount));
    if (txtName && look.name) txtName->SetText(*look.name);
    SetActive(objFragment, look.isFragments);
    Mark(state);
}

void DailyItemUI::Mark(State state) {
    // Both marks and the button are set on each call, so a tile can go from one state to any
    // other. Later shows neither mark, and only Today can be pressed.
    SetActive(objTarget, state == State::Today);
    SetActive(objDone, state == State::Done);
    btnGet->interactable = state == State::Today;
}

void DailyItemUI::SetLabel(std::string label, Color color) {
    txtTimer->SetText(std::move(label));
    txtTimer->color = color;
}

}  // namespace vq
