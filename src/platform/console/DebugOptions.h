#pragma once

#include <string>
#include <vector>

#include "platform/core/Event.h"

namespace vq {

/// What the debug console's options page offers, and playtest's `debug` runs. Reached as `Shared<DebugOptions>()`.
class DebugOptions {
public:
    /// A button, or a number field.
    struct Option {
        std::string category;
        std::string name;
        Action pressed;
        Callback<int> changed;
        int number = 0;
    };

    bool shortcutKeys = false;  ///< Started with --debug, so the development keys work.

    /// An option replaces an earlier one of the same name, and lapses with its callback's owner.
    void AddButton(std::string category, std::string name, Action pressed);
    void AddNumber(std::string category, std::string name, int number, Callback<int> changed);

    /// The live options, those of one category together.
    std::vector<Option> All() const;
    /// These answer whether there is such an option.
    bool Press(std::string_view name);
    bool SetNumber(std::string_view name, int number);

private:
    void Add(Option option);

    std::vector<Option> options;
};

}  // namespace vq
