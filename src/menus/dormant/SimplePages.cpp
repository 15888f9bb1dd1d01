/*
 * Handles the single button of two small pages: the credits go back, with the back action doing
 * the same, and the new-fighter page goes on to the arcade.
 */
#include "menus/dormant/SimplePages.h"

#include "platform/scene/Schema.h"
#include "platform/ui/Image.h"
#include "shell/common/Navigation.h"
#include "shell/views/UI2DManager.h"
#include "shell/views/ViewManager.h"

namespace vq {

VQ_COMPONENT(CreditView);
VQ_COMPONENT(UnlockFighterView);

void CreditView::describe(Schema<CreditView>& schema) {
    schema.Base<View>();
    VQ_HANDLERS(OnClose);
}

void CreditView::OnClose() {
    GoBackToPrevious(ViewIndex::MenuView);
}

void UnlockFighterView::describe(Schema<UnlockFighterView>& schema) {
    schema.Base<View>();
    VQ_FIELDS(newFighterImage);
    VQ_HANDLERS(OnOK);
}

bool UnlockFighterView::PreWalkIn() {
    // The arcade's hero pick asks for the same UI, so it stays in place when OnOK leads there.
    UI2DManager::I().ShowUI(UI2DManager::UI2D::ARCADE);
    return true;
}

void UnlockFighterView::OnOK() {
    ViewManager::SwitchView(ViewIndex::ArcadeView);
}

}  // namespace vq
