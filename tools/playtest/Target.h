#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Object.h"

namespace vq {

class Playtest;

/// Something on the screen, named as docs/playtest.md has it.
class Target {
public:
    /// Fails the command when the text is malformed.
    explicit Target(std::string text);

    /// Steps until the target is shown, usable and uncovered, and answers where to touch it. Fails the command, saying
    /// what is in the way, when that does not happen in time.
    Vec2 WaitFor(Playtest& game, float seconds) const;

    /// Where to touch it now, having scrolled it into view; or nothing, and the reason in `obstacle`.
    std::optional<Vec2> Reach(std::string& obstacle) const;

private:
    void ParseMember();
    /// The topmost last.
    std::vector<Object*> Matches() const;
    std::vector<Object*> FieldMatches() const;
    std::string WhyNoMatch() const;

    std::string text;
    std::string className;
    std::string member;
    std::string argument;
    std::optional<int> index;
};

}  // namespace vq
