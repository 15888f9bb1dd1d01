/*
 * Switches the main scene's backdrops and plays the versus intros. ShowUI hides both intros, so
 * PlayVS has to come after it.
 */
#include "shell/views/UI2DManager.h"

#include "platform/scene/Schema.h"
#include "platform/ui/ClipPlayer.h"
#include "shell/ThisPlatform.h"

namespace vq {
namespace {

constexpr float kTallScreenZoom = 1.05f;

}  // namespace

VQ_COMPONENT(UI2DManager);

void UI2DManager::describe(Schema<UI2DManager>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(UIList, spineVS, spineBoss, vsStart, vsIdle, bossStart, bossIdle);
}

void UI2DManager::ShowUI(UI2D ui) {
    idUI = static_cast<int>(ui);
    // The enum value serves as the index, so UIList must keep the order of UI2D: SHOP is 3.
    ShowOnly(UIList, idUI);
    SetActive(spineVS, false);
    SetActive(spineBoss, false);
}

void UI2DManager::PlayVS(bool isBoss) {
    SetActive(spineVS, !isBoss);
    SetActive(spineBoss, isBoss);
    // An intro that isn't assigned is skipped.
    if (const Ref<ClipPlayer> intro = isBoss ? spineBoss : spineVS) {
        intro->PlayLooped(isBoss ? bossStart : vsStart, false);
        // Queued behind the start clip, which is played without looping.
        intro->Queue(isBoss ? bossIdle : vsIdle);
    }
}

void UI2DManager::Start() {
    if (!ThisPlatform::IsIphoneX()) return;
    for (const Ref<ClipPlayer>& intro : {spineVS, spineBoss}) {
        // Enlarges both intros by 5% on the tall screen; other devices keep their scale.
        if (intro) intro->object().scale = {kTallScreenZoom, kTallScreenZoom};
    }
}

}  // namespace vq
