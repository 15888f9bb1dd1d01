#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace vq {

/// Ends a playtest command as failed, for this reason.
template <class... Args>
[[noreturn]] void FailCommand(fmt::string_view format, const Args&... arguments) {
    throw std::runtime_error(fmt::vformat(format, fmt::make_format_args(arguments...)));
}

/// The words of a playtest command, taken from the left. A missing or malformed one fails the command with its usage.
class Arguments {
public:
    Arguments(std::string_view text, std::string_view usage);

    bool Empty() const { return rest.empty(); }
    std::string Word();
    float Number();
    /// A number that is not negative.
    float Seconds();
    /// All that is left, which must be something.
    std::string Rest();
    /// Takes the next word if it is this one.
    bool Take(std::string_view word);
    /// Takes "within SECONDS" off the end.
    float TakeTimeLimit(float fallback);
    /// Fails if anything is left.
    void End() const;
    [[noreturn]] void Reject(std::string_view why) const;

private:
    std::string_view NextWord() const;

    std::string_view rest;
    std::string_view usage;
};

}  // namespace vq
