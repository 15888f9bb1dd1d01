#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Object.h"

namespace vq {

/// Names an object template by resource path, with optional parameters: "fx/Hit" or "fx/Hit?element=frost&size=2".
struct Prefab {
    std::string path;

    /// Throws when there is no such template. An empty text gives an empty value.
    static Prefab FromText(std::string_view text);

    explicit operator bool() const { return !path.empty(); }
    bool operator==(const Prefab&) const = default;
    bool Exists() const;
};

/// Creates a template's objects under `parent` (null: the top of the scene), and wakes them before it returns.
/// Throws a `ContentError` when the template is missing or malformed.
Object& Instantiate(const Prefab& prefab, Object* parent = nullptr);

/// The same, but the root is left inactive, so nothing wakes yet.
Object& InstantiateInactive(const Prefab& prefab, Object* parent = nullptr);

/// Creates once more a part of a template, such as a list's first row, under `parent`. The copy stands where the
/// original stands and is as active as it; everything else is as the template has it.
Object& Clone(const Object& original, Object* parent);

/// Builds a template or a scene without waking it, and logs each of its errors as a fault. For the content check.
/// `inspect` gets the root, unless the template is a fragment or could not be built.
void CheckTemplate(std::string_view path, void (*inspect)(Object& root, std::string_view path) = nullptr);

}  // namespace vq
