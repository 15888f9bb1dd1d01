/*
 * Reads tables with a key and one text per language in each row, and looks texts up in the current
 * language. The language is an index into the columns, shared by the list of names and the texts
 * of each key.
 */
#include "platform/text/Localization.h"

#include "platform/core/Shared.h"
#include "platform/core/Strings.h"
#include "platform/resources/Content.h"
#include "platform/text/Csv.h"

namespace vq {

Localization::Localization() {
    Read(kTable);
}

void Localization::Read(std::string_view path) {
    std::vector<CsvRow> rows = ParseCsv(Shared<Content>().Read(path), path);
    if (rows.empty() || rows[0].cells.size() < 2) throw ContentError(fmt::format("{}:1: no languages are named", path));
    // The first table fixes the languages. Later tables are matched by position, and the names in
    // their headers are not compared.
    if (languages.empty()) languages.assign(rows[0].cells.begin() + 1, rows[0].cells.end());

    for (auto& [line, cells] : std::span(rows).subspan(1)) {
        // Lets `Get` index a key's texts by language without a check.
        if (cells.size() != languages.size() + 1) {
            throw ContentError(fmt::format("{}:{}: {} has {} texts for {} languages (a text with a comma needs quotes)",
                                           path, line, cells[0], cells.size() - 1, languages.size()));
        }
        // A key that was read before gets its texts replaced.
        texts[cells[0]].assign(std::move_iterator(cells.begin() + 1), std::move_iterator(cells.end()));
    }
}

void Localization::SetLanguage(std::string_view language) {
    const auto found = std::ranges::find(languages, language);
    if (found == languages.end()) return LogFault("{} has no language \"{}\"", kTable, language);
    current = found - languages.begin();
    // Called after the index has changed, so that listeners already get the new texts.
    onLanguageChanged();
}

// The table writes a line break as \n.
std::string Localization::Get(std::string_view key) const {
    if (const auto found = texts.find(key); found != texts.end())
        return ReplaceAll(found->second[current], "\\n", "\n");
    LogFault("{} has no key \"{}\"", kTable, key);
    return std::string(key);
}

std::string Localize(std::string_view key) {
    return Shared<Localization>().Get(key);
}

std::string LocalizeOr(std::string_view key, std::string_view otherwise) {
    const Localization& table = Shared<Localization>();
    // Checking first avoids the fault that `Get` logs for a missing key.
    return table.HasKey(key) ? table.Get(key) : std::string(otherwise);
}

}  // namespace vq
