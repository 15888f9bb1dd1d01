/*
 * Runs the language popup. `Show` keeps the caller's callback and marks the language in use, a
 * pick goes through `languages::Choose` and then `Hide`, and the deactivation ends in `OnDisable`,
 * which runs the callback.
 */
#include "shell/language/PopupLanguage.h"

#include "platform/scene/Schema.h"
#include "platform/ui/Image.h"
#include "shell/common/BackKeyRule.h"
#include "shell/language/Languages.h"

namespace vq {

VQ_COMPONENT(PopupLanguage);

void PopupLanguage::describe(Schema<PopupLanguage>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(bgSelectCountry, bgSelect);
    VQ_HANDLERS(Hide, OnSelectLang);
}

void PopupLanguage::Show(Action onHidden) {
    isShow = true;
    callback = std::move(onHidden);
    MarkCurrent();
    object().SetActive(true);
    ListenForBackKey(*this, {this, &PopupLanguage::Hide});
}

void PopupLanguage::Hide() {
    object().SetActive(false);
}

void PopupLanguage::OnSelectLang(int id) {
    languages::Choose(id);
    MarkCurrent();
    Hide();
}

void PopupLanguage::OnDisable() {
    isShow = false;
    callback();
}

void PopupLanguage::MarkCurrent() {
    // The comparison is the index: false picks sprite 0, true sprite 1. The images must stand in
    // the order of the language table.
    for (int i = 0; i < Count(bgSelect); ++i) bgSelect[i]->sprite = bgSelectCountry[i == languages::Current()];
}

}  // namespace vq
