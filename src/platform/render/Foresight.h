#pragma once

#include <set>
#include <string>

namespace vq {

struct Node;

/// Reads a template and its pictures, and has its effects rasterised, before anything needs them. Reached as
/// `Shared<Foresight>()`.
class Foresight {
public:
    /// Costs nothing without a display, which does the work.
    void Expect(std::string templatePath) { expected.insert(std::move(templatePath)); }

    /// Takes up one expected template: prewarms its pictures of a fixed scale, and expects the templates that it names.
    void LookAhead();

private:
    void Scan(const Node& field);

    std::set<std::string> expected;
    std::set<std::string> seen;  ///< Since nothing was last expected, for templates may name one another.
};

}  // namespace vq
