/*
 * Draws one team member's button and runs its cool-down. Show sets the face, health and press
 * handler, StartDelay fills the timer, and OnDelay has to be called every frame to count it down
 * and free the button again.
 */
#include "match/hud/CharHub.h"

#include "data/tables/Avatars.h"
#include "data/tables/ConfigDataManager.h"
#include "platform/scene/Schema.h"
#include "platform/text/Format.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace vq {

Sprite FighterFace(int charId, bool isPlayer) {
    return HeadOf(isPlayer ? ConfigDataManager::Hero(charId).getSkin() : ConfigDataManager::Enemy(charId).skin_name);
}

void CharHub::describe(Schema<CharHub>& schema) {
    VQ_FIELDS(imgIcon, imgHpProgress, btnSelect, imgVien, sprVien, sprVienDen, imgDelay, txtDelay);
}

void CharHub::Show(int slot, int charId, float hpProgress, bool isPlayer, Callback<int> onSelect) {
    charSlot = slot;
    alive = hpProgress > 0;
    imgIcon->sprite = FighterFace(charId, isPlayer);
    imgIcon->grey = !alive;
    imgVien->sprite = alive ? sprVien : sprVienDen;
    imgHpProgress->fill = hpProgress;
    if (!isPlayer) return;
    // Show can be called again on the same button, and an old listener left in place would report
    // its own slot as well.
    btnSelect->RemoveAllListeners();
    btnSelect->Listen(*btnSelect, "OnSelect", [slot, onSelect] { onSelect(slot); });
    btnSelect->interactable = alive && _delay <= 0;
}

void CharHub::StartDelay() {
    if (!alive) return;
    imgDelay->fill = 1;
    _delay = ConfigDataManager::DelayButtonChangeHero;
    btnSelect->interactable = false;
}

void CharHub::OnDelay() {
    // The frame that crosses zero still runs to the end: 0.01 left less 0.02 gives no waiting, so
    // the overlay goes and a living member's button opens. Later frames stop here.
    if (_delay <= 0) return;
    _delay -= Time().delta;
    const bool waiting = alive && _delay > 0;
    SetActive(imgDelay, waiting);
    SetActive(txtDelay, waiting);
    imgDelay->fill = _delay / ConfigDataManager::DelayButtonChangeHero;
    txtDelay->SetText(waiting ? Format("{0,1:0.0}", _delay) : "");
    btnSelect->interactable = alive && !waiting;
}

}  // namespace vq
