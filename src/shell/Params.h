#pragma once

#include <memory>

namespace vq {

/// The parameters of a screen or dialog as a `T`; null when there are none or they are of another type.
///
///     if (const auto message = ParamsAs<MessageDialogParams>(params)) ...
template <class T, class Base>
std::shared_ptr<T> ParamsAs(const std::shared_ptr<Base>& params) {
    return std::dynamic_pointer_cast<T>(params);
}

}  // namespace vq
