/*
 * Loads JSON assets into a shared cache, with parameters filled in and the assets they extend
 * merged in. Load parses a file, substitutes its parameters and resolves its extensions, which
 * leads back to Load for each base. A node is stored only when complete, so later calls return it
 * directly.
 */
#include "platform/resources/Asset.h"

#include <fmt/format.h>

#include <map>
#include <span>

#include "platform/core/Shared.h"
#include "platform/core/Strings.h"
#include "platform/resources/Content.h"

namespace vq {
namespace {

// A circle never meets the cache, as an asset is stored only after its bases; the depth is what
// reveals it.
constexpr int kDeepestExtension = 16;

struct AssetCache {
    std::map<std::string, Node> nodes;
};

std::string FileOf(std::string_view path) {
    return std::string(path.substr(0, path.find('?'))) + ".json";
}

void Substitute(Node& node, std::string_view name, std::string_view value) {
    node.text = ReplaceAll(std::move(node.text), name, value);
    for (Node& child : node.children) Substitute(child, name, value);
}

/// "Moves/Lance?element=fire" turns every "$element" into "fire".
void ApplyParameters(Node& node, std::string_view path) {
    const auto pieces = Split(path, "?&=");
    for (size_t i = 1; i + 1 < pieces.size(); i += 2) Substitute(node, fmt::format("${}", pieces[i]), pieces[i + 1]);
}

const Node& Load(std::string_view path, int depth);

const Node& LoadBase(const Node& name, int depth) {
    if (!HasAsset(name.text)) name.Fail("no asset " + name.text);
    if (depth > kDeepestExtension) name.Fail("assets extend each other in a circle");
    return Load(name.text, depth + 1);
}

void ResolveExtensions(Node& node, int depth) {
    for (Node& child : node.children) ResolveExtensions(child, depth);
    const Node* extends = node.Find("extends");
    if (!extends) return;

    const auto bases = extends->children.empty() ? std::span(extends, 1) : std::span(extends->children);
    // A copy, since the cached base must stay as it is for others that extend it.
    Node merged = LoadBase(bases.front(), depth);
    for (const Node& base : bases.subspan(1)) merged.Merge(LoadBase(base, depth));
    // `bases` points into these children, so this has to wait until the bases are merged.
    std::erase_if(node.children, [](const Node& child) { return child.name == "extends"; });
    merged.Merge(node);
    node.kind = merged.kind;
    node.children = std::move(merged.children);
}

const Node& Load(std::string_view path, int depth) {
    auto& nodes = Shared<AssetCache>().nodes;
    const std::string key = AsciiLower(path);
    if (const auto found = nodes.find(key); found != nodes.end()) return found->second;
    Node node = ParseJson(FileOf(path));
    // Comes before the extensions, so that the text of `extends` can itself contain a parameter
    // such as "$element".
    ApplyParameters(node, path);
    ResolveExtensions(node, depth);
    // A map's elements stay put when others are added, so references handed out earlier remain
    // valid.
    return nodes[key] = std::move(node);
}

}  // namespace

// Parameters play no part here: only the file is looked for.
bool HasAsset(std::string_view path) {
    return Shared<Content>().Find(FileOf(path));
}

const Node& LoadAssetNode(std::string_view path) {
    return Load(path, 0);
}

}  // namespace vq
