/*
 * Reads the options, runs each chosen rule on a Host of its own, and prints the errors with a
 * summary. All the rules add to the same Findings, whose set keeps an error found twice only once
 * and prints in sorted order. The exit code is 0 when rules ran and found nothing, 1 when there
 * are errors, and 2 for an unknown option.
 */
#include <iostream>

#include "platform/device/Host.h"
#include "platform/resources/Content.h"
#include "tools/content-check/Rule.h"

namespace vq {
namespace {

constexpr const char* kUsage = R"(Loads all of the content and reports each error with its file and line.
Usage: content-check [--full] [--content DIR]... [RULE]...
  --full         Also rasterise every picture and decode every sound
  --content DIR  A folder whose files add to the content
  RULE           Run only the rules with this in their name
)";

void RunRule(const Rule& rule, const HostOptions& options, Findings& findings) {
    const Host host(options);
    Shared<Log>().echo = false;
    findings.Try(rule.name, [&] { rule.check(findings); });
}

int Check(std::span<char*> arguments) {
    HostOptions options{.loadsScene = false};
    Findings findings;
    std::vector<std::string_view> wanted;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--full") {
            findings.full = true;
        } else if (argument == "--content" && i + 1 < arguments.size()) {
            // Takes the next argument as the folder. A --content at the very end has none, and
            // falls through to the usage.
            options.extraContent.emplace_back(arguments[++i]);
        } else if (argument.starts_with('-')) {
            std::cout << kUsage;
            return argument == "--help" ? 0 : 2;
        } else {
            wanted.push_back(argument);
        }
    }

    int rulesRun = 0;
    for (const Rule& rule : Rules()) {
        // A part of the name is enough, and matches with regard to case. With several parts, one
        // match will do.
        const auto isNamed = [&](std::string_view part) { return std::string_view(rule.name).find(part) != part.npos; };
        if (!wanted.empty() && std::ranges::none_of(wanted, isNamed)) continue;
        RunRule(rule, options, findings);
        ++rulesRun;
    }
    for (const std::string& error : findings.All()) std::cout << error << '\n';
    std::cout << fmt::format("content-check: {} rules, {} errors\n", rulesRun, findings.All().size());
    // A name that fits no rule must not pass as a success, hence the count of rules.
    return findings.All().empty() && rulesRun > 0 ? 0 : 1;
}

}  // namespace
}  // namespace vq

int main(int argc, char** argv) try { return vq::Check({argv + 1, argv + argc}); } catch (const std::exception& error) {
    std::cout << error.what() << '\n';
    return 1;
}
