/*
 * Instantiates what the header declares extern; the two lists must match to link.
 */
#include "platform/core/Event.h"

namespace vq {

template class Callback<>;
template class Callback<bool>;
template class Callback<int>;
template class Event<>;
template class Event<bool>;
template class Event<int>;

}  // namespace vq
