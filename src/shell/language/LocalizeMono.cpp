/*
 * Writes localized texts and rewrites them when the language changes. `FollowLanguage` shows a
 * panel's bindings and subscribes `ShowTexts`, which has each binding look up its key and apply
 * its style, until `StopFollowingLanguage`.
 */
#include "shell/language/LocalizeMono.h"

#include "platform/core/Strings.h"
#include "platform/scene/Schema.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"

namespace vq {
namespace {

std::string InCase(const std::string& text, LocalizeMono::TypeText style) {
    using enum LocalizeMono::TypeText;
    switch (style) {
        case abc: return ToLower(text);
        case ABC: return ToUpper(text);
        case Abc: return CapitalizeFirst(text);
        case AbcAbc: return CapitalizeWords(text);
    }
    return text;
}

}  // namespace

void LocalizeMono::describe(Schema<LocalizeMono>& schema) {
    VQ_FIELDS(textsLocalize, key, typeText, isNewLine);
}

void LocalizeMono::OnShow() const {
    // Line breaks go in before the case style: upper case would turn the mark "\n" into "\N",
    // which `WithLineBreaks` does not find.
    textsLocalize->SetText(InCase(isNewLine ? WithLineBreaks(Localize(key)) : Localize(key), typeText));
}

std::string WithLineBreaks(std::string text) {
    return ReplaceAll(std::move(text), "\\n", "\n");
}

VQ_COMPONENT(LocalizedPanel);

void LocalizedPanel::describe(Schema<LocalizedPanel>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(localizeMonos);
}

void LocalizedPanel::FollowLanguage() {
    // The event reports changes only, so the first texts are written here.
    ShowTexts();
    Shared<Localization>().onLanguageChanged.Subscribe(this, &LocalizedPanel::ShowTexts);
}

void LocalizedPanel::StopFollowingLanguage() {
    Shared<Localization>().onLanguageChanged.Unsubscribe(this, &LocalizedPanel::ShowTexts);
}

void LocalizedPanel::ShowTexts() {
    for (const LocalizeMono& binding : localizeMonos) binding.OnShow();
}

}  // namespace vq
