#pragma once

#include "tools/playtest/Arguments.h"
#include "tools/playtest/PlayJson.h"

namespace vq {

/// The `PATH OP VALUE` of `expect` and `until`.
class Condition {
public:
    explicit Condition(Arguments& arguments);

    const std::string& Path() const { return path; }
    bool HoldsFor(const PlayJson& actual) const { return test(actual, value); }
    /// What was wanted and what was found.
    std::string Mismatch(const PlayJson& actual) const;

private:
    std::string path;
    std::string operation;
    bool (*test)(const PlayJson& actual, const PlayJson& value) = nullptr;
    PlayJson value;
};

}  // namespace vq
