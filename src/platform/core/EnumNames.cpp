#include "platform/core/EnumNames.h"

#include "platform/core/Math.h"
#include "platform/core/Strings.h"

namespace vq::detail {

std::string_view NameInSignature(std::string_view signature) {
    // A signature ends in "Value = vq::Rank::S]", or in "Value = (vq::Rank)12]" where there is no name.
    signature.remove_suffix(1);
    const std::string_view name = signature.substr(signature.find_last_of(":) ") + 1);
    return ParseNumber<long>(name) ? std::string_view{} : name;
}

std::optional<int> FindEnumerator(std::span<const char* const> signatures, std::string_view text) {
    const std::optional<int> number = ParseNumber<int>(text);
    for (int i = 0; i < Count(signatures); ++i) {
        const std::string_view name = NameInSignature(signatures[i]);
        if (!name.empty() && (name == text || number == i + kFirstEnumerator)) return i + kFirstEnumerator;
    }
    return {};
}

}  // namespace vq::detail
