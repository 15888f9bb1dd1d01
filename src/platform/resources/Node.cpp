/*
 * Looks up children of a content tree by name, lays one tree over another and turns a node's place
 * into an error.
 */
#include "platform/resources/Node.h"

#include <fmt/format.h>

#include "platform/core/Math.h"
#include "platform/core/Strings.h"
#include "platform/resources/Content.h"

namespace vq {

const Node* Node::Find(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &Node::name);
    return found == children.end() ? nullptr : &*found;
}

std::string_view Node::TextOf(std::string_view childName) const {
    const Node* child = Find(childName);
    return child ? child->text : std::string_view{};
}

Node Node::Piece(std::string_view pieceText) const {
    return {Kind::Text, name, std::string(pieceText), {}, file, line, scope};
}

void Node::Merge(const Node& over) {
    // Two records, or a record over a list, go on to the loop. Anything else is replaced whole,
    // with the old name kept so that the parent still finds it.
    if (over.kind != Kind::Record || kind == Kind::Text) {
        std::string ownName = std::move(name);
        *this = over;
        name = std::move(ownName);
        return;
    }
    for (const Node& child : over.children) {
        if (kind == Kind::List) {
            // {"1": {...}} edits the second item. A name that is not a number becomes -1 and fails
            // like an index past the end.
            const int index = ParseNumber<int>(child.name).value_or(-1);
            if (!InRange(index, children)) child.Fail("the extended list has no such item");
            children[index].Merge(child);
        } else if (const auto own = std::ranges::find(children, child.name, &Node::name); own != children.end()) {
            own->Merge(child);
        } else {
            children.push_back(child);
        }
    }
}

void Node::Fail(std::string_view message) const {
    throw ContentError(fmt::format("{}:{}: {}{}{}", file ? *file : "?", line, name, name.empty() ? "" : ": ", message));
}

}  // namespace vq
