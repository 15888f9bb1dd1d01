#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vq {

struct IdScope;

/// Far deeper than any content file. A deeper one is refused, since everything that walks content walks it by
/// recursion.
constexpr int kMaxNesting = 100;
/// Far more than any content file repeats a thing. More is a slip of the keyboard that would take all memory.
constexpr int kMaxRepeats = 1000;

/// A piece of an XML or JSON content file that remembers where it was written.
struct Node {
    /// An XML attribute or a JSON scalar is `Text`; an XML element or a JSON object is a `Record`.
    enum class Kind { Text, Record, List };

    Kind kind = Kind::Text;
    std::string name;
    std::string text;
    std::vector<Node> children;
    std::shared_ptr<const std::string> file;
    int line = 0;
    const IdScope* scope = nullptr;  ///< In a template: where the "#id" references of this value are looked up.

    const Node* Find(std::string_view childName) const;
    /// The text of a child, or nothing when there is no such child.
    std::string_view TextOf(std::string_view childName) const;
    /// A value made of a part of this one, reported at the same place.
    Node Piece(std::string_view pieceText) const;

    /// Lays `over` on this. Records merge by name, a record with numbers for names edits those items of a list,
    /// and anything else replaces.
    void Merge(const Node& over);

    /// Throws a `ContentError` that names this place.
    [[noreturn]] void Fail(std::string_view message) const;
};

/// The root element of a content file, such as "ui/kit/Button.xml". Throws a `ContentError`.
Node ParseXml(std::string_view path);

/// The value of a content file, such as "palettes/ui.json". Comments are allowed. Throws a `ContentError`.
Node ParseJson(std::string_view path);

}  // namespace vq
