#pragma once

#include <fmt/format.h>

#include <deque>
#include <exception>
#include <string>
#include <vector>

namespace vq {

/// `Debug` lines show only with --verbose. An `Error` is something that the game handles; a `Fault` is a bug in
/// code or content, and fails any test that does not expect it.
enum class LogLevel { Debug, Info, Error, Fault };

/// The run's log, echoed to standard error. Main thread only.
struct Log {
    struct Line {
        LogLevel level;
        std::string text;
    };

    bool verbose = false;
    bool echo = true;
    std::deque<Line> recent;
    std::vector<std::string> faults;

    void Write(LogLevel level, std::string text);
};

void WriteLog(LogLevel level, fmt::string_view format, fmt::format_args arguments);

template <class... Args>
void LogDebug(fmt::string_view format, const Args&... arguments) {
    WriteLog(LogLevel::Debug, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void LogInfo(fmt::string_view format, const Args&... arguments) {
    WriteLog(LogLevel::Info, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void LogError(fmt::string_view format, const Args&... arguments) {
    WriteLog(LogLevel::Error, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void LogFault(fmt::string_view format, const Args&... arguments) {
    WriteLog(LogLevel::Fault, format, fmt::make_format_args(arguments...));
}

/// Runs a callback so that an exception ends only that callback, as a fault.
template <class Function>
void Guarded(Function&& function) {
    try {
        function();
    } catch (const std::exception& error) {
        LogFault("{}", error.what());
    }
}

}  // namespace vq
