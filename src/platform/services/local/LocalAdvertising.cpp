/*
 * Queues every outcome as a closure in due and raises the events when Poll runs, so no caller is
 * re-entered from Load, Show or Close. Show uses up the loaded flag and queues Display, which
 * either asks for a card or ends the advertisement itself through Close. From Display until Close,
 * showing holds the kind on screen.
 */
#include "platform/services/local/LocalAdvertising.h"

namespace vq {

void LocalAdvertising::Initialize(std::string_view) {
    due.emplace_back([this] { initialized(); });
}

void LocalAdvertising::Load(AdKind kind, std::string_view) {
    due.emplace_back([this, kind] { FinishLoad(kind); });
}

bool LocalAdvertising::IsReady(AdKind kind, std::string_view) const {
    return ending != Ending::None && loaded[static_cast<size_t>(kind)];
}

void LocalAdvertising::Show(AdKind kind, std::string_view adUnit) {
    if (!IsReady(kind, adUnit)) {
        due.emplace_back([this, kind] { Events(kind).displayFailed(AdError::NotReady); });
        return;
    }
    Loaded(kind) = false;
    due.emplace_back([this, kind, unit = std::string(adUnit)] { Display(kind, unit); });
}

void LocalAdvertising::Click() {
    if (showing) due.emplace_back([this, kind = *showing] { Events(kind).clicked(); });
}

void LocalAdvertising::Close(bool watchedToTheEnd) {
    if (!showing) return;
    // Clearing showing here rather than in the closure makes a second Close do nothing.
    due.emplace_back([this, watchedToTheEnd, kind = *std::exchange(showing, {})] {
        if (watchedToTheEnd && kind == AdKind::Rewarded) Events(kind).rewarded();
        Events(kind).hidden();
    });
}

void LocalAdvertising::Poll() {
    // The queue is emptied before the first closure runs, because handlers may add to it. What
    // they add waits for the next poll.
    for (const auto& happening : std::exchange(due, {})) happening();
}

void LocalAdvertising::FinishLoad(AdKind kind) {
    if (ending == Ending::None) return Events(kind).loadFailed(AdError::NoFill);
    Loaded(kind) = true;
    Events(kind).loaded();
}

void LocalAdvertising::Display(AdKind kind, const std::string& adUnit) {
    if (ending == Ending::Fail || showing) return Events(kind).displayFailed(AdError::DisplayFailed);
    showing = kind;
    Events(kind).displayed();
    Events(kind).revenuePaid({.revenue = 0, .network = "local", .adUnit = adUnit});
    if (ending == Ending::Card) return onCardWanted(kind);
    Close(ending == Ending::Reward);
}

}  // namespace vq
