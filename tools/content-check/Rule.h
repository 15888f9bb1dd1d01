#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Strings.h"

namespace vq {

/// Collects what the rules find wrong with the content.
class Findings {
public:
    /// --full was given: there is time for the slow checks too.
    bool full = false;

    /// Reports an error. `place` is "file" or "file:line".
    template <class... Args>
    void Add(std::string_view place, fmt::string_view format, const Args&... arguments) {
        Record(fmt::format("{}: {}", place, fmt::vformat(format, fmt::make_format_args(arguments...))));
    }

    /// Runs a loader. What it throws or logs as a fault is reported, under `place` unless it names a file itself.
    void Try(std::string_view place, const std::function<void()>& load);

    const std::set<std::string>& All() const { return errors; }

private:
    void Record(const std::string& error) { errors.insert(Printable(error)); }

    std::set<std::string> errors;
};

/// "file:line"
std::string Place(std::string_view file, int line);
/// "file:line" of the character at this offset of the file's text.
std::string Place(std::string_view file, std::string_view text, size_t offset);

struct Rule {
    const char* name;
    void (*check)(Findings&);
};

std::vector<Rule>& Rules();

}  // namespace vq

/// Defines a rule, in any file of tools/content-check/rules. It runs on a fresh engine with no scene loaded.
///
///     CONTENT_RULE(MusicIsLongEnough) {
///         if (AudioClip{"music/menu"}.Length() < 30) findings.Add("sound/music/menu.ogg", "is under {} s", 30);
///     }
#define CONTENT_RULE(Name)                                                                              \
    static void Name(::vq::Findings& findings);                                                         \
    [[maybe_unused]] static const bool k##Name##Added = (::vq::Rules().push_back({#Name, Name}), true); \
    static void Name([[maybe_unused]] ::vq::Findings& findings)
