#include "platform/core/Shared.h"

#include <stdexcept>
#include <vector>

namespace vq {
namespace {

struct Adopted {
    void** slot;
    std::shared_ptr<void> instance;
};

std::vector<Adopted>& Instances() {
    // Never destroyed: what is still here at exit may depend on statics that have already gone.
    static auto& instances = *new std::vector<Adopted>;
    return instances;
}

}  // namespace

void detail::Adopt(void*& slot, std::shared_ptr<void> instance) {
    slot = instance.get();
    Instances().push_back({&slot, std::move(instance)});
}

void detail::ReleaseShared() {
    while (!Instances().empty()) {
        Adopted youngest = std::move(Instances().back());
        Instances().pop_back();
        youngest.instance.reset();
        *youngest.slot = nullptr;
    }
}

void ThrowNotProvided(const char* mangledType) {
    throw std::logic_error(std::string("this service has not been provided: ") + mangledType);
}

}  // namespace vq
