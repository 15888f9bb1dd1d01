#pragma once

#include <deque>
#include <map>

#include "platform/core/Math.h"
#include "platform/scene/TypeInfo.h"

namespace vq {

struct Plan;

/// The ids that one template file, or one turn of a repeat, has given out.
struct IdScope {
    const IdScope* outer = nullptr;      ///< Searched last.
    const IdScope* inherited = nullptr;  ///< That of the template which this one's root is based on.
    std::map<std::string, std::vector<Plan*>, std::less<>> ids;

    /// The objects named by a path such as "card[2]/icon".
    std::vector<Plan*> Find(std::string_view path) const;
};

/// One object of a blueprint, with all includes, edits, parameters and styles applied.
struct Plan {
    struct Part {
        const TypeInfo* type;
        Node fields;
    };

    Node attributes{Node::Kind::Record};
    Vec2 shift;  ///< Added to its place by a repeat.
    std::vector<Part> parts;
    std::vector<Plan*> children;
    Plan* slot = nullptr;            ///< Where an including template's children go.
    const IdScope* inner = nullptr;  ///< The ids reached by "this/...".
    int index = 0;
};

/// A template or a scene, expanded once and then instantiated any number of times. docs/content.md has the language.
struct Blueprint {
    std::deque<Plan> plans;
    std::deque<IdScope> scopes;
    Plan* root = nullptr;

    /// From the run's cache. Throws a `ContentError`.
    static const Blueprint& Load(std::string_view pathWithParameters);
    /// Whether the template is only a piece of others, and cannot stand alone.
    static bool IsFragment(std::string_view path);
};

}  // namespace vq
