/*
 * Gives each Referable a slot and that slot's current generation, which a Ref copies and later
 * compares to tell whether its target still lives. Expiring raises the generation, so old
 * references stay empty even when the slot is reused.
 */
#include "platform/core/Ref.h"

#include <stdexcept>
#include <string>

namespace vq {
namespace {

struct SlotTable {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> free;
};

SlotTable& Slots() {
    // Never destroyed: references may be tested during static destruction.
    static auto& table = *new SlotTable;
    return table;
}

}  // namespace

Referable::Referable() {
    SlotTable& table = Slots();
    if (table.free.empty()) {
        table.free.push_back(static_cast<std::uint32_t>(table.generations.size()));
        table.generations.push_back(0);
        // push_back may move the array, so the pointer that Ref reads is taken again.
        generations = table.generations.data();
    }
    slot = table.free.back();
    table.free.pop_back();
    generation = generations[slot];
}

void Referable::Expire() {
    // A second call, such as the destructor's after an early Expire, must not free the slot twice.
    if (generations[slot] != generation) return;
    ++generations[slot];
    Slots().free.push_back(slot);
}

void ThrowEmptyRef(const char* where) {
    const std::string_view signature = where;
    const size_t type = signature.find("T = ") + 4;
    throw std::logic_error("followed an empty reference to " +
                           std::string(signature.substr(type, signature.find(']', type) - type)));
}

}  // namespace vq
