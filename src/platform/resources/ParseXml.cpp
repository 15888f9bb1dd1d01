/*
 * Converts an XML file into a Node tree, with records for elements and texts for attributes. The
 * constructor reads the text and notes its newlines, then Parse lets pugixml work inside that same
 * buffer and copies the result out. A name's address in the buffer gives its line, so the buffer
 * must stay in place until the conversion is over.
 */
#include <fmt/format.h>

#include <algorithm>
#include <pugixml.hpp>

#include "platform/core/Shared.h"
#include "platform/resources/Content.h"
#include "platform/resources/Node.h"

namespace vq {
namespace {

/// Parses in place, so that the address of a name tells its line.
class XmlFile {
public:
    explicit XmlFile(std::string_view path)
        : file(std::make_shared<std::string>(path)), text(Shared<Content>().Read(path)) {
        // This comes before the parse, which writes into the text.
        for (size_t at = text.find('\n'); at != text.npos; at = text.find('\n', at + 1)) lineEnds.push_back(at);
    }

    Node Parse() {
        pugi::xml_document document;
        // The encoding is fixed because a conversion would move the names to another buffer.
        const auto result =
            document.load_buffer_inplace(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
        if (!result) throw ContentError(fmt::format("{}:{}: {}", *file, LineAt(result.offset), result.description()));
        return Convert(document.document_element(), 1);
    }

private:
    int LineAt(size_t offset) const {
        return 1 + static_cast<int>(std::ranges::lower_bound(lineEnds, offset) - lineEnds.begin());
    }

    Node Make(Node::Kind kind, const char* name, const char* value) const {
        return {kind, name, value, {}, file, LineAt(name - text.data())};
    }

    Node Convert(pugi::xml_node element, int depth) const {
        Node node = Make(Node::Kind::Record, element.name(), "");
        if (depth > kMaxNesting) node.Fail(fmt::format("nested deeper than {}", kMaxNesting));
        for (const auto attribute : element.attributes()) {
            Node value = Make(Node::Kind::Text, attribute.name(), attribute.value());
            if (node.Find(value.name)) value.Fail("given twice");
            node.children.push_back(std::move(value));
        }
        for (const auto child : element.children()) {
            // `parse_default` already drops comments and blank text, so those do not fail here.
            if (child.type() != pugi::node_element) node.Fail("text belongs in an attribute");
            node.children.push_back(Convert(child, depth + 1));
        }
        return node;
    }

    std::shared_ptr<const std::string> file;
    std::string text;
    std::vector<size_t> lineEnds;
};

}  // namespace

Node ParseXml(std::string_view path) {
    return XmlFile(path).Parse();
}

}  // namespace vq
