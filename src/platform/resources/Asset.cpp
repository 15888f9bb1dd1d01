#include "platform/resources/Asset.h"

#include <map>

#include "platform/core/Shared.h"
#include "platform/core/Strings.h"
#include "platform/resources/Content.h"

namespace vq {
namespace {

constexpr int kDeepestExtension = 16;

struct AssetCache {
    std::map<std::string, Node> nodes;
};

std::string FileOf(std::string_view path) {
    return std::string(path) + ".json";
}

const Node& Load(std::string_view path, int depth);

void ResolveExtensions(Node& node, int depth) {
    for (Node& child : node.children) ResolveExtensions(child, depth);
    const Node* extends = node.Find("extends");
    if (!extends) return;
    if (!HasAsset(extends->text)) extends->Fail("no asset " + extends->text);
    if (depth > kDeepestExtension) extends->Fail("assets extend each other in a circle");

    Node merged = Load(extends->text, depth + 1);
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
    ResolveExtensions(node, depth);
    return nodes[key] = std::move(node);
}

}  // namespace

bool HasAsset(std::string_view path) {
    return Shared<Content>().Find(FileOf(path));
}

const Node& LoadAssetNode(std::string_view path) {
    return Load(path, 0);
}

}  // namespace vq
