/*
 * Checks the table of texts from two sides. LocalizationIsComplete goes through its rows and has
 * CheckText compare each language with English, while LocalizationHasTheKeysOfTheCode scans the
 * sources under src for literal keys that the table lacks.
 */
#include "platform/text/Localization.h"

#include "platform/core/Build.h"
#include "platform/core/Shared.h"
#include "platform/core/Strings.h"
#include "platform/resources/Content.h"
#include "platform/storage/Files.h"
#include "platform/text/Csv.h"
#include "platform/text/Letters.h"
#include "tools/content-check/Rule.h"

namespace vq {
namespace {

constexpr const char* kTable = Localization::kTable;

// Takes each placeholder from its opening brace up to, but without, the closing one: "{0} of {1}"
// gives "{0" and "{1". A multiset ignores their order, which may differ between languages, but
// counts repeats. The views point into the text, which must outlive them.
std::multiset<std::string_view> Placeholders(std::string_view text) {
    std::multiset<std::string_view> found;
    for (size_t at = text.find('{'); at != text.npos; at = text.find('{', at + 1)) {
        found.insert(text.substr(at, text.find('}', at) - at));
    }
    return found;
}

void CheckText(Findings& findings, const CsvRow& row, size_t column, const std::string& language) {
    const std::string place = Place(kTable, row.line);
    const std::string& key = row.cells[0];
    const std::string& text = row.cells[column];
    if (Trim(text).empty()) return findings.Add(place, "{} has no {} text", key, language);
    if (Placeholders(text) != Placeholders(row.cells[1])) {
        findings.Add(place, "{} has other placeholders in {} than in English", key, language);
    }
    // Eight zeros stand in for the real arguments, so numbered placeholders up to {7} find one.
    findings.Try(place, [&] { Format(text, 0, 0, 0, 0, 0, 0, 0, 0); });
    // The upper-case form is tested too, as it may need letters that the text itself does not
    // contain.
    if (const std::string missing = MissingGlyphs(text + ToUpper(text)); !missing.empty()) {
        findings.Add(place, "the font lacks \"{}\", which {} uses in {}", missing, key, language);
    }
}

/// Reports each `Localize("Key")` whose key is not in the table. A key that the code puts together is not seen.
void CheckKeysInCode(Findings& findings, const std::string& file, std::string_view code) {
    constexpr std::string_view kCall = "Localize(\"";
    for (size_t at = code.find(kCall); at != code.npos; at = code.find(kCall, at + 1)) {
        const size_t start = at + kCall.size();
        const size_t end = code.find('"', start);
        const std::string_view key = code.substr(start, end - start);
        // A literal followed by anything but a bracket or a comma is only part of a key, as in
        // Localize("Hero_" + id), and is passed over.
        const bool whole = code.substr(end + 1).starts_with(')') || code.substr(end + 1).starts_with(',');
        if (whole && !Shared<Localization>().HasKey(key)) {
            findings.Add(Place(file, code, at), "{} has no key \"{}\"", kTable, key);
        }
    }
}

}  // namespace

CONTENT_RULE(LocalizationIsComplete) {
    const std::vector<std::string>& languages = Shared<Localization>().Languages();
    const std::vector<CsvRow> rows = ParseCsv(Shared<Content>().Read(kTable), kTable);
    std::map<std::string, int> firstLines;
    for (const CsvRow& row : std::span(rows).subspan(1)) {
        // emplace keeps the existing entry, so a third copy of a key also points to the first
        // line.
        if (const auto [first, isNew] = firstLines.emplace(row.cells[0], row.line); !isNew) {
            findings.Add(Place(kTable, row.line), "{} is already on line {}", row.cells[0], first->second);
        }
        // Column 0 holds the key, so language i stands in column i + 1.
        for (size_t i = 0; i < languages.size(); ++i) CheckText(findings, row, i + 1, languages[i]);
    }
}

CONTENT_RULE(LocalizationHasTheKeysOfTheCode) {
    const std::filesystem::path root = SourceFolder();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "src")) {
        if (const auto code = ReadFile(entry)) CheckKeysInCode(findings, entry.path().lexically_relative(root), *code);
    }
}

}  // namespace vq
