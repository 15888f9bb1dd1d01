/*
 * Finds the one listener that a back key press goes to by comparing places in the drawing order.
 * `Listen` keeps one entry per component, and `Press` scans them all before it calls the winner.
 */
#include "platform/input/BackKey.h"

#include "platform/render/Canvas.h"

namespace vq {
namespace {

/// Compares greater for an object that is drawn later.
std::vector<int> DrawingRank(const Object& object) {
    const Canvas* canvas = object.FindInParents<Canvas>();
    if (!canvas) return {};
    std::vector<int> rank;
    for (const Object* above = &object; above; above = above->Parent()) rank.push_back(above->SiblingIndex());
    rank.insert(rank.end(), {canvas->order, static_cast<int>(canvas->layer)});
    // Reversed, the list reads layer, canvas order, then sibling indices from the root down. {1,
    // 0, 0, 3} beats {1, 0, 0, 2, 5}, and a child beats its parent, whose list is a shorter
    // beginning of its own.
    return {rank.rbegin(), rank.rend()};
}

}  // namespace

void BackKey::Listen(Component& listener, Action action) {
    std::erase_if(listeners, [&](const Listener& old) { return !old.component || old.component == &listener; });
    listeners.push_back({listener, std::move(action)});
}

void BackKey::Press() {
    Action topAction;
    std::vector<int> topRank;
    for (const Listener& listener : listeners) {
        if (!listener.component || !listener.component->IsLive()) continue;
        // With `>=`, the later listener wins a tie, and the empty rank of one outside any canvas
        // can still match the empty start value.
        if (std::vector<int> rank = DrawingRank(listener.component->object()); rank >= topRank) {
            topRank = std::move(rank);
            topAction = listener.action;
        }
    }
    // Called after the loop, since an action that calls `Listen` changes the list.
    topAction();
}

}  // namespace vq
