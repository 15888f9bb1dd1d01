/*
 * Reads the plain field types from content nodes and holds the helpers that the templates in the
 * header share. A reader checks the node, reports a bad one through its `Fail`, and then assigns.
 * The checks rely on `Fail` not returning, since the parsed result is used on the very next line.
 */
#include "platform/core/Strings.h"
#include "platform/scene/Schema.h"

namespace vq {
namespace {

template <class Number>
void ReadNumber(const Node& node, Number& value) {
    const auto parsed = ParseNumber<Number>(Trim(detail::TextOf(node)));
    if (!parsed)
        node.Fail("\"" + node.text + (std::is_integral_v<Number> ? "\" is not a whole number" : "\" is not a number"));
    value = *parsed;
}

}  // namespace

void ReadValue(const Node& node, const ReadContext&, int& value) {
    ReadNumber(node, value);
}
void ReadValue(const Node& node, const ReadContext&, long& value) {
    ReadNumber(node, value);
}
void ReadValue(const Node& node, const ReadContext&, float& value) {
    ReadNumber(node, value);
}
void ReadValue(const Node& node, const ReadContext&, double& value) {
    ReadNumber(node, value);
}
void ReadValue(const Node& node, const ReadContext&, std::string& value) {
    value = detail::TextOf(node);
}
void ReadValue(const Node& node, const ReadContext&, Node& value) {
    value = node;
}

void ReadValue(const Node& node, const ReadContext&, bool& value) {
    if (node.text != "true" && node.text != "false") node.Fail("expected true or false");
    value = node.text == "true";
}

void ReadValue(const Node& node, const ReadContext&, Vec2& value) {
    const std::vector<Node> items = detail::ItemsOf(node);
    // A single number is both the front and the back item, so "3" gives (3, 3) while "3 4" gives
    // (3, 4).
    if (items.empty() || items.size() > 2) node.Fail("expected two numbers");
    ReadNumber(items.front(), value.x);
    ReadNumber(items.back(), value.y);
}

void ReadValue(const Node& node, const ReadContext&, Color& value) {
    const auto words = Split(detail::TextOf(node));
    const auto color = words.empty() || words.size() > 2 ? std::nullopt : Color::Parse(words[0]);
    if (!color) node.Fail("\"" + node.text + "\" is not a colour");
    value = *color;
    // Read last, so it replaces the alpha that the colour itself gave: "#ff000080 1" ends with an
    // alpha of 1.
    if (words.size() == 2) ReadNumber(node.Piece(words[1]), value.a);
}

const std::string& detail::TextOf(const Node& node) {
    if (node.kind != Node::Kind::Text) node.Fail("expected a single value");
    return node.text;
}

std::vector<Node> detail::ItemsOf(const Node& node, bool spacesDivide) {
    if (node.kind == Node::Kind::List) return node.children;
    // A lone record counts as a list of one, so a list field also accepts a single entry.
    if (node.kind == Node::Kind::Record) return {node};
    // One comma anywhere turns off division by spaces: "1 2, 3 4" is cut once, at the comma, while
    // "1 2" becomes two items.
    const bool byCommas = !spacesDivide || node.text.find(',') != std::string::npos;
    std::vector<Node> items;
    for (const std::string_view piece : Split(node.text, byCommas ? "," : kWhitespace))
        items.push_back(node.Piece(piece));
    return items;
}

// No reference at all gives null, which is how a field is left empty on purpose.
Object* detail::ResolveOne(const Node& node, const ReadContext& context) {
    const std::vector<Object*> objects = ResolveAll(node, context);
    if (objects.size() > 1) node.Fail("\"" + node.text + "\" names several objects");
    return objects.empty() ? nullptr : objects.front();
}

// Keeps the order of the references and does not remove an object that is named twice.
std::vector<Object*> detail::ResolveAll(const Node& node, const ReadContext& context) {
    std::vector<Object*> objects;
    for (const std::string_view reference : Split(TextOf(node), " \t\r\n,")) {
        const std::vector<Object*> named = context.Resolve(node.Piece(reference));
        objects.insert(objects.end(), named.begin(), named.end());
    }
    return objects;
}

// For a signature ending in "[T = vq::Box<vq::Item>]" the steps leave "vq::Box<vq::Item>]",
// "vq::Box" and "Box". The cut at "<" has to come before the search for the last colon, which
// would otherwise find the one inside the argument. Without a colon, `rfind` gives npos, and
// adding 1 wraps to 0, so the whole name stays.
std::string detail::NameOfType(std::string_view signature) {
    signature = signature.substr(signature.find("T = ") + 4);
    signature = signature.substr(0, signature.find_first_of("<]"));
    return std::string(signature.substr(signature.rfind(':') + 1));
}

}  // namespace vq
