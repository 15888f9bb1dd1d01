/*
 * Keeps options in one list sorted by category, with names unique across all categories. Both
 * kinds of option enter through Add, and the kind is told by which callback is set. Lapsed options
 * stay stored but are filtered out of All and refused by Press and SetNumber.
 */
#include "platform/console/DebugOptions.h"

namespace vq {

void DebugOptions::AddButton(std::string category, std::string name, Action pressed) {
    Add({.category = std::move(category), .name = std::move(name), .pressed = std::move(pressed)});
}

void DebugOptions::AddNumber(std::string category, std::string name, int number, Callback<int> changed) {
    Add({.category = std::move(category), .name = std::move(name), .changed = std::move(changed), .number = number});
}

void DebugOptions::Add(Option option) {
    std::erase_if(options, [&](const Option& other) { return other.name == option.name; });
    // Lands after the last option of its category, so options keep the order they were added in: a
    // new "A" goes between "A" and "B".
    const auto place = std::ranges::upper_bound(options, option.category, {}, &Option::category);
    options.insert(place, std::move(option));
}

std::vector<DebugOptions::Option> DebugOptions::All() const {
    std::vector<Option> live = options;
    std::erase_if(live, [](const Option& option) { return !option.pressed && !option.changed; });
    return live;
}

bool DebugOptions::Press(std::string_view name) {
    const auto option = std::ranges::find(options, name, &Option::name);
    if (option == options.end() || !option->pressed) return false;
    option->pressed();
    return true;
}

bool DebugOptions::SetNumber(std::string_view name, int number) {
    const auto option = std::ranges::find(options, name, &Option::name);
    if (option == options.end() || !option->changed) return false;
    // Stored before the call, so a handler that reads the options sees the new number.
    option->number = number;
    option->changed(number);
    return true;
}

}  // namespace vq
