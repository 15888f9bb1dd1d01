/*
 * Ties goods on show to the stored debt behind them. An Owed passes its number to DataManager for
 * every question and payment, while OwedHold keeps shared copies for a holder until they are taken
 * away or paid.
 */
#include "shell/common/Owed.h"

#include "data/Saturating.h"
#include "data/player/DataManager.h"
#include "shell/dialogs/DialogManager.h"

namespace vq {

int Owed::Owing() const {
    return DataManager::I().Owing(number);
}

bool Owed::IsFlying() const {
    return DialogManager::I().IsFlying(*this);
}

void Owed::OweMore(int more) {
    if (Owing() <= 0 || more <= 0) return;
    // The stored debt and the shown amount grow together, so the card and the later credit agree.
    DataManager::I().OweMore(number, more);
    content.amount = SaturatingAdd(content.amount, more);
}

void Owed::PayOff() const {
    DataManager::I().PayOff(number);
}

int Owed::PayOff(int share) const {
    return DataManager::I().PayOff(number, share);
}

void Owed::PayOffFrom(Vec2 point, Action oneDone, Action allDone) const {
    DialogManager::I().Fly(*this, point, std::move(oneDone), std::move(allDone));
}

std::shared_ptr<Owed> OwedHold::Hold(const Owed& goods) {
    // The hold keeps its own copy: a bonus must be added through the returned pointer, since the
    // caller's original would not change the held amount.
    return held.emplace_back(std::make_shared<Owed>(goods));
}

void OwedHold::Hold(const std::vector<Owed>& goods) {
    for (const Owed& each : goods) Hold(each);
}

Owed OwedHold::TakeFirst() {
    if (held.empty()) return {};
    // Copying the pointer keeps the goods alive after erase removes their slot.
    const std::shared_ptr<Owed> first = held.front();
    held.erase(held.begin());
    return *first;
}

std::vector<Owed> OwedHold::TakeAll() {
    std::vector<Owed> all;
    all.reserve(held.size());
    for (const std::shared_ptr<Owed>& goods : std::exchange(held, {})) all.push_back(*goods);
    return all;
}

void OwedHold::PayOff() {
    // Paying may raise events whose listeners hold more, here too.
    for (const std::shared_ptr<Owed>& goods : std::exchange(held, {})) {
        if (!goods->IsFlying()) goods->PayOff();
    }
}

}  // namespace vq
