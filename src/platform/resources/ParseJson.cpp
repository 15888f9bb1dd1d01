/*
 * Turns JSON text into a Node tree while the parser runs, without building a JSON document in
 * between. The iterator hands out characters and counts lines into the builder, which stamps that
 * count on nodes and errors. Containers still being filled wait on a stack, and a key waits until
 * its value arrives. Broken text leaves by exception.
 */
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/core/Shared.h"
#include "platform/resources/Content.h"
#include "platform/resources/Node.h"

namespace vq {
namespace {

/// Feeds the parser and counts the lines that it has taken, which the parser itself does not tell.
struct CountingIterator {
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    reference operator*() const { return *at; }
    CountingIterator& operator++() {
        *line += *at++ == '\n';
        return *this;
    }
    // Both members are compared, so the begin and end iterators must share one line counter, or
    // the end is never recognised.
    bool operator==(const CountingIterator&) const = default;

    const char* at;
    int* line;
};

class NodeBuilder : public nlohmann::json::json_sax_t {
public:
    explicit NodeBuilder(std::string_view path) : file(std::make_shared<std::string>(path)) {}

    // A null gives the same empty text as "".
    bool null() override { return Add(Node::Kind::Text); }
    bool boolean(bool value) override { return Add(Node::Kind::Text, value ? "true" : "false"); }
    bool number_integer(number_integer_t value) override { return Add(Node::Kind::Text, std::to_string(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Add(Node::Kind::Text, std::to_string(value)); }
    // The number is kept as written, so 0.10 stays "0.10" and is not rounded on the way.
    bool number_float(number_float_t, const string_t& text) override { return Add(Node::Kind::Text, text); }
    bool string(string_t& text) override { return Add(Node::Kind::Text, text); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Add(Node::Kind::Record); }
    bool start_array(size_t) override { return Add(Node::Kind::List); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(string_t& text) override {
        if (open.back()->Find(text)) throw ContentError(fmt::format("{}:{}: {}: given twice", *file, line, text));
        name = text;
        // The parser may have read on to a later line by the time it reports the value, so the
        // line of the key is saved.
        nameLine = line;
        return true;
    }
    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override {
        throw ContentError(fmt::format("{}:{}: {}", *file, line, error.what()));
    }

    Node root;
    int line = 1;

private:
    bool Add(Node::Kind kind, std::string text = {}) {
        // The pointers in `open` survive growth of `children`, because a container gets its next
        // child only after the previous one is closed and off the stack.
        Node& node = open.empty() ? root : open.back()->children.emplace_back();
        const int at = name.empty() ? line : nameLine;
        // Emptying `name` keeps the items of an array from taking the key of the array.
        node = {kind, std::exchange(name, {}), std::move(text), {}, file, at};
        if (kind == Node::Kind::Text) return true;
        // The outermost container finds a size of 0 here, so 100 levels pass and the 101st throws.
        if (open.size() >= kMaxNesting)
            throw ContentError(fmt::format("{}:{}: nested deeper than {}", *file, line, kMaxNesting));
        open.push_back(&node);
        return true;
    }

    bool Close() {
        open.pop_back();
        return true;
    }

    std::shared_ptr<const std::string> file;
    std::vector<Node*> open;
    std::string name;
    int nameLine = 0;
};

}  // namespace

Node ParseJson(std::string_view path) {
    const std::string text = Shared<Content>().Read(path);
    NodeBuilder builder(path);
    const CountingIterator begin{text.data(), &builder.line}, end{text.data() + text.size(), &builder.line};
    // The first `true` makes text after the value an error. Syntax errors throw from the builder,
    // so the result is not looked at.
    nlohmann::json::sax_parse(begin, end, &builder, nlohmann::json::input_format_t::json, true,
                              /*ignore_comments=*/true);
    return std::move(builder.root);
}

}  // namespace vq
