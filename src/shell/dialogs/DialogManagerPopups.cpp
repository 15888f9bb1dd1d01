/*
 * Shows the language choice, the tooltips and the tournament popup over the dialogs. Each goes
 * through `InFront`, which makes the popup on first use, keeps it for later calls and moves it to
 * the front before the popup's own `Show` runs.
 */
#include "heroes/tooltips/ToolTip.h"
#include "heroes/tooltips/ToolTipItem.h"
#include "match/results/PopupWinTournament.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/language/PopupLanguage.h"

namespace vq {

template <class Popup>
Popup& DialogManager::InFront(Ref<Popup>& popup, const Prefab& prefab) {
    if (!popup) popup = Instantiate(prefab, &object()).Get<Popup>();
    popup->object().MoveToFront();
    return *popup;
}

bool DialogManager::HasPopupLanguage() const {
    // `PopupLanguage` clears `isShow` itself when it is deactivated, so this holds however it was
    // closed.
    return languageChoice && languageChoice->isShow;
}

void DialogManager::ShowPopupLanguage(Action callback) {
    InFront(languageChoice, popupLanguage).Show(std::move(callback));
}

void DialogManager::HidePopupLanguage() {
    if (languageChoice) languageChoice->Hide();
}

void DialogManager::ShowToolTip(Vec2 pos, const std::string& title, const std::string& info, Action hide,
                                float hideTime, std::optional<Rect> within) {
    InFront(toolTip, {"ui/Popup/ToolTip"}).Show(pos, title, info, std::move(hide), hideTime, within);
}

void DialogManager::ShowToolTipItem(Vec2 pos, const GiftItem& item, Action hide, float hideTime) {
    InFront(toolTipItem, {"ui/Popup/ToolTipItem"}).Show(pos, item, std::move(hide), hideTime);
}

bool DialogManager::IsCloseToolTip() {
    // Read before the deactivation, which would otherwise make the answer false every time.
    const bool wasOpen = toolTip && toolTip->object().IsActive();
    SetActive(toolTip, false);
    return wasOpen;
}

void DialogManager::ShowPopupWinTournament(const Owed& round) {
    InFront(popupWinTournament, {"ui/Popup/PopupWinTournament"}).Show(round);
}

}  // namespace vq
