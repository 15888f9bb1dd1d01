// What a player can see and reach.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace vq {

class Button;
class Touchable;

/// The live components in drawing order, the topmost last.
std::vector<Component*> ComponentsBackToFront();

template <class T>
std::vector<T*> BackToFront() {
    std::vector<T*> found;
    for (Component* component : ComponentsBackToFront()) {
        if (auto* match = dynamic_cast<T*>(component)) found.push_back(match);
    }
    return found;
}

/// In canvas units.
Vec2 CentreOf(const Object& object);

/// Why an object cannot be seen; empty when it can. What is covered, or scrolled out of a list, counts as seen.
std::string WhyHidden(const Object& object);

/// What a finger at a canvas point lands on. Null for nothing, and off the screen.
Touchable* TouchedAt(Vec2 point);

/// The visible texts on a button, joined by spaces.
std::string LabelOf(const Button& button);

/// The usable buttons that a finger can reach now, the topmost last.
std::vector<Button*> ReachableButtons();

/// The targets that name a button: its handlers, its label, and failing those its object's name.
std::string TargetNames(const Button& button);

}  // namespace vq
