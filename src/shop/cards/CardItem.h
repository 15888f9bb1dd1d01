#pragma once

#include <optional>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "shell/common/Owed.h"

namespace vq {

class ClipPlayer;
class PrizeFace;

/// The large card that turns over, and pays off what its dealer owed at the moment that its content shows. The dialog
/// that shows the card holds the same goods, and pays them should it close first. Template: ui/shop/Card.
class CardItem : public Component {
public:
    static void describe(Schema<CardItem>& schema);

    /// Starts a reveal, and clears `OnShowComplete`.
    void OnShow(const Owed& card);
    /// On a hero card that has been paid off: shows a video's `bonus` of the same hero added to it, and pays the
    /// bonus off as it shows. Its dealer owed it, and holds it too.
    void OnShowHeroProfile2(const Owed& bonus);

    void Awake() override;
    /// What was still turning is paid by the dialog that holds it.
    void OnDisable() override {
        hidden.reset();
        isShow = false;
    }

    Event<> OnShowComplete;  ///< The content shows; it is paid off at once after.
    bool isShow = false;     ///< The card is turning.

private:
    void OnAnimationEvent(const std::string& name);
    void ShowProgress(const Reward& fragments);

    Ref<ClipPlayer> skeletonGraphic;
    Ref<PrizeFace> face;
    std::string open_card = "footstep";  ///< The event at which the content shows.
    std::optional<Owed> hidden;          ///< What the turning card holds.
    Reward shown;                        ///< What the card shows, bonus included.
};

}  // namespace vq
