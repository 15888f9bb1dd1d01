#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

namespace vq {

namespace detail {

inline constexpr int kFirstEnumerator = -1;
inline constexpr int kEnumeratorCount = 64;

template <auto Value>
constexpr const char* Signature() {
    return __PRETTY_FUNCTION__;
}

/// The enumerator named in a `Signature`; empty for a value that has no name.
std::string_view NameInSignature(std::string_view signature);
std::optional<int> FindEnumerator(std::span<const char* const> signatures, std::string_view text);

template <class Enum>
inline constexpr auto kSignatures = []<int... I>(std::integer_sequence<int, I...>) {
    return std::array<const char*, sizeof...(I)>{Signature<static_cast<Enum>(I + kFirstEnumerator)>()...};
}
(std::make_integer_sequence<int, kEnumeratorCount>{});

}  // namespace detail

/// The name of an enumerator of an `enum class` with a value from -1 to 62; empty for any other value.
template <class Enum>
std::string_view EnumName(Enum value) {
    const auto index = static_cast<long>(value) - detail::kFirstEnumerator;
    if (index < 0 || index >= detail::kEnumeratorCount) return {};
    return detail::NameInSignature(detail::kSignatures<Enum>[index]);
}

/// The enumerator with this name or number.
template <class Enum>
std::optional<Enum> ParseEnum(std::string_view text) {
    const auto value = detail::FindEnumerator(detail::kSignatures<Enum>, text);
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

}  // namespace vq
