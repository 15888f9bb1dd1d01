/*
 * Checks a JSON value found in the game against the one a script line asks for. The constructor
 * takes the path, the operation and the JSON text from the arguments, and keeps the table function
 * that the operation names. HoldsFor calls that function for each value it is given, and Mismatch
 * words the failure.
 */
#include "tools/playtest/Condition.h"

namespace vq {
namespace {

using Value = const PlayJson&;

constexpr size_t kLongestQuote = 1500;

// With `wholly` false an object may have more members than are asked for, so {"a":1,"b":2} matches
// {"a":1}. Lists need the same length and order either way.
bool Matches(Value actual, Value wanted, bool wholly) {
    // Types that differ still go to ==, because JSON numbers compare by value: 1 equals 1.0.
    if (actual.type() != wanted.type() || !actual.is_structured()) return actual == wanted;
    if ((wholly || actual.is_array()) && actual.size() != wanted.size()) return false;
    if (actual.is_array()) {
        return std::equal(actual.begin(), actual.end(), wanted.begin(),
                          [&](Value a, Value b) { return Matches(a, b, wholly); });
    }
    // Members are looked up by key, as == on ordered_json objects also compares their order.
    for (const auto& [key, member] : wanted.items()) {
        if (!actual.contains(key) || !Matches(actual[key], member, wholly)) return false;
    }
    return true;
}

bool Equal(Value actual, Value wanted) {
    return Matches(actual, wanted, true);
}

/// An object in a list matches on the members that are asked for.
bool Has(Value whole, Value part) {
    if (whole.is_array())
        return std::any_of(whole.begin(), whole.end(), [&](Value e) { return Matches(e, part, false); });
    if (!part.is_string()) return false;
    const auto& text = part.get_ref<const std::string&>();
    return whole.is_string() ? whole.get_ref<const std::string&>().find(text) != text.npos : whole.contains(text);
}

bool Mentions(Value list, Value part) {
    return std::any_of(list.begin(), list.end(), [&](Value element) { return Has(element, part); });
}

bool Less(Value a, Value b) {
    // Without the type test, JSON's order of types would decide, and a null would be less than 5.
    return ((a.is_number() && b.is_number()) || (a.is_string() && b.is_string())) && a < b;
}

constexpr std::pair<std::string_view, bool (*)(Value, Value)> kOperations[] = {
    {"==", Equal},
    {"!=", [](Value a, Value b) { return !Equal(a, b); }},
    {"<", Less},
    {">", [](Value a, Value b) { return Less(b, a); }},
    {"<=", [](Value a, Value b) { return Less(a, b) || Equal(a, b); }},
    {">=", [](Value a, Value b) { return Less(b, a) || Equal(a, b); }},
    {"has", Has},
    {"lacks", [](Value a, Value b) { return !Has(a, b); }},
    {"mentions", Mentions},
    {"omits", [](Value a, Value b) { return !Mentions(a, b); }},
};

}  // namespace

Condition::Condition(Arguments& arguments) : path(arguments.Word()), operation(arguments.Word()) {
    for (const auto& [name, function] : kOperations) {
        if (name == operation) test = function;
    }
    if (!test) arguments.Reject(fmt::format("\"{}\" is none of == != < > <= >= has lacks mentions omits", operation));
    const std::string text = arguments.Rest();
    value = PlayJson::parse(text, nullptr, false);
    if (value.is_discarded()) arguments.Reject(fmt::format("{} is not JSON (a text needs quotes)", text));
}

std::string Condition::Mismatch(const PlayJson& actual) const {
    std::string found = actual.is_null() ? "null (or not there)" : OneLine(actual);
    if (found.size() > kLongestQuote) found = "..." + found.substr(found.size() - kLongestQuote);
    return fmt::format("wanted {} {} {}, but it is {}", path, operation, OneLine(value), found);
}

}  // namespace vq
