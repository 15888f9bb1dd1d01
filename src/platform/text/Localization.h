#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/text/Format.h"

namespace vq {

/// The interface texts by key, in the current language. Reached as `Shared<Localization>()`.
class Localization {
public:
    static constexpr const char* kTable = "Localization.csv";

    Event<> onLanguageChanged;

    /// Reads the game's table, and starts in its first language.
    Localization();

    /// Adds the rows of a table of the content. Throws a `ContentError` when it is malformed.
    void Read(std::string_view path);

    const std::vector<std::string>& Languages() const { return languages; }
    const std::string& Language() const { return languages[current]; }
    /// Selects a column by its heading ("Japan") and raises `onLanguageChanged`.
    void SetLanguage(std::string_view language);

    bool HasKey(std::string_view key) const { return texts.contains(key); }
    /// A missing key is a fault, and answers the key itself.
    std::string Get(std::string_view key) const;

private:
    std::vector<std::string> languages;
    size_t current = 0;
    std::map<std::string, std::vector<std::string>, std::less<>> texts;
};

/// The key's text in the current language, placeholders and all.
std::string Localize(std::string_view key);

/// The key's text in the current language, or `otherwise` when the table has no such key (which is no fault).
std::string LocalizeOr(std::string_view key, std::string_view otherwise);

/// The key's text in the current language, filled by `Format`.
template <class First, class... Rest>
std::string Localize(std::string_view key, const First& first, const Rest&... rest) {
    return Format(Localize(key), first, rest...);
}

}  // namespace vq
