#pragma once

#include "platform/core/Shared.h"
#include "platform/scene/Schema.h"

namespace vq {

/// Whether there is a JSON asset at a resource path such as "DataTable/ConfigAI".
bool HasAsset(std::string_view path);

/// A JSON asset with every `"extends": "other/asset"` in it, at any depth, merged in. Throws a `ContentError`.
const Node& LoadAssetNode(std::string_view path);

/// Reads a JSON asset into a described record, a list or a map. A missing or malformed file throws a
/// `ContentError`; a wrong field is logged as a fault and skipped.
template <class T>
T LoadAsset(std::string_view path) {
    T asset{};
    ReadValue(LoadAssetNode(path), ReadContext{}, asset);
    return asset;
}

/// The run's one asset of a type, read on first use.
template <class T>
const T& SharedAsset(std::string_view path) {
    if (const T* asset = FindShared<T>()) return *asset;
    return Provide(std::make_shared<T>(LoadAsset<T>(path)));
}

}  // namespace vq
