/*
 * Formats messages and keeps them in the shared Log, for display and for counting faults.
 */
#include "platform/core/Log.h"

#include <cstdio>

#include "platform/core/Shared.h"
#include "platform/core/Strings.h"

namespace vq {
namespace {

constexpr size_t kLinesKept = 500;
// Indexed by LogLevel, so the order must match its enumerators.
constexpr const char* kPrefixes[] = {"debug: ", "", "error: ", "fault: "};

}  // namespace

void Log::Write(LogLevel level, std::string text) {
    text = Printable(text);
    if (echo) std::fprintf(stderr, "%s%s\n", kPrefixes[static_cast<int>(level)], text.c_str());
    // Faults keep the first 500, while the recent lines below keep the last 500.
    if (level == LogLevel::Fault && faults.size() < kLinesKept) faults.push_back(text);
    if (recent.size() == kLinesKept) recent.pop_front();
    recent.push_back({level, std::move(text)});
}

void WriteLog(LogLevel level, fmt::string_view format, fmt::format_args arguments) {
    Log& log = Shared<Log>();
    // Unwanted debug lines are dropped before the cost of formatting.
    if (level != LogLevel::Debug || log.verbose) log.Write(level, fmt::vformat(format, arguments));
}

}  // namespace vq
