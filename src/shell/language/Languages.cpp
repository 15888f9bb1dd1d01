/*
 * Keeps the language choice in the preferences and hands its text column to `Localization`.
 * `Restore` reads the choice back, `Choose` stores and applies one, and `Current` works back from
 * the column in use to its place in `kLanguages`.
 */
#include "shell/language/Languages.h"

#include "platform/core/Shared.h"
#include "platform/device/Device.h"
#include "platform/storage/Preferences.h"
#include "platform/text/Localization.h"

namespace vq {

namespace languages {
namespace {

constexpr std::string_view kLanguageKey = "language";

struct Language {
    std::string_view column;
    SystemLanguage number;
};

// The first entry is the fallback, so English must stay there. Stored choices hold `number`, not
// the place, and survive a reordering of the rest.
constexpr std::array<Language, 5> kLanguages{{{"English", SystemLanguage::English},
                                              {"VietNam", SystemLanguage::Vietnamese},
                                              {"Japan", SystemLanguage::Japanese},
                                              {"BDN", SystemLanguage::Portuguese},
                                              {"TBN", SystemLanguage::Spanish}}};

/// English where nothing matches.
template <class Value>
int EntryWith(Value Language::*member, Value value) {
    const auto found = std::ranges::find(kLanguages, value, member);
    return found == kLanguages.end() ? 0 : static_cast<int>(found - kLanguages.begin());
}

}  // namespace

void Restore() {
    // Vietnamese is used only when the player has chosen it.
    const SystemLanguage system = ThisDevice().systemLanguage;
    const SystemLanguage fallback = system == SystemLanguage::Vietnamese ? SystemLanguage::English : system;
    // A stored Portuguese finds place 3 and column "BDN". The fallback is not written back, so
    // until a choice is made each start follows the system.
    const auto number = static_cast<SystemLanguage>(Prefs().GetInt(kLanguageKey, static_cast<int>(fallback)));
    Shared<Localization>().SetLanguage(kLanguages[EntryWith(&Language::number, number)].column);
}

void Choose(int entry) {
    const Language& language = kLanguages[InRange(entry, kLanguages) ? entry : 0];
    Prefs().SetInt(kLanguageKey, static_cast<int>(language.number));
    Shared<Localization>().SetLanguage(language.column);
}

int Current() {
    return EntryWith<std::string_view>(&Language::column, Shared<Localization>().Language());
}

}  // namespace languages

}  // namespace vq
