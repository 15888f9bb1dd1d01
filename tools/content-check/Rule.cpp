/*
 * Turns what the loaders throw or log into errors with a place, and keeps the list of rules.
 */
#include "tools/content-check/Rule.h"

#include "platform/core/Shared.h"

namespace vq {
namespace {

bool StartsWithFileName(std::string_view message) {
    const std::string_view head = message.substr(0, message.find(':'));
    return head.find('.') != head.npos && head.find(' ') == head.npos;
}

}  // namespace

void Findings::Try(std::string_view place, const std::function<void()>& load) {
    Guarded(load);
    // Emptied here, so that the next Try does not report the same faults again.
    for (std::string& fault : std::exchange(Shared<Log>().faults, {})) {
        Record(StartsWithFileName(fault) ? std::move(fault) : fmt::format("{}: {}", place, fault));
    }
}

std::string Place(std::string_view file, int line) {
    return fmt::format("{}:{}", file, line);
}

std::string Place(std::string_view file, std::string_view text, size_t offset) {
    return Place(file, 1 + static_cast<int>(std::ranges::count(text.substr(0, offset), '\n')));
}

std::vector<Rule>& Rules() {
    // Made at the first call, so rules can add themselves before main, whichever file is
    // initialised first.
    static std::vector<Rule> rules;
    return rules;
}

}  // namespace vq
