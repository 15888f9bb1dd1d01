/*
 * Builds the object that carries a singleton, named after the class without its namespace:
 * vq::GameManager gives [@GameManager].
 */
#include "data/SingletonMono.h"

#include <cxxabi.h>

namespace vq::detail {

Object& CreateSingletonHolder(const std::type_info& type) {
    // The demangler's buffer comes from malloc, so free releases it.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      free);
    const std::string_view qualified = name.get();
    return Object::Create(fmt::format("[@{}]", qualified.substr(qualified.rfind(':') + 1)));
}

}  // namespace vq::detail
