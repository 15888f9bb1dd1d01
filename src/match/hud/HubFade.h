#pragma once

#include "platform/scene/Component.h"

namespace vq {

class BaseCharacter;
class CanvasGroup;

/// Lets a fighter show through a status panel: the panel fades while either fighter's head is behind one of its
/// pictures or labels, as at the top of a jump on a narrow screen, and comes back once the head is clear. Needs a
/// canvas group on its object.
class HubFade : public Component {
public:
    static void describe(Schema<HubFade>& schema);

    void Awake() override;
    void LateUpdate() override;

    /// Whether the middle of this fighter's head is behind the panel.
    bool Covers(const BaseCharacter& fighter) const;

    float faded = 0.35f;    ///< The panel's opacity while a head is behind it.
    float seconds = 0.12f;  ///< How long a whole fade takes, either way, in real time.
    float headRise = 3;     ///< From the bottom of a fighter's head to its middle, in the world's units.

private:
    Ref<CanvasGroup> group;
    std::vector<Ref<Object>> pieces;  ///< What the panel draws.
};

}  // namespace vq
