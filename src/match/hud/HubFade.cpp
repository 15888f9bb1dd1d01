/*
 * Fades a whole panel through its canvas group while a fighter's head lies behind one of its
 * parts. Awake gathers the parts, and LateUpdate tests both fighters with Covers, then moves the
 * opacity one step towards its target.
 */
#include "match/hud/HubFade.h"

#include "fighters/NpcControl.h"
#include "fighters/PlayerControl.h"
#include "fighters/body/SpineAnimator.h"
#include "match/battle/InGameManager.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Canvas.h"
#include "platform/scene/Schema.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"

namespace vq {
namespace {

constexpr std::string_view kHeadBone = "head";

}  // namespace

VQ_COMPONENT(HubFade);

void HubFade::describe(Schema<HubFade>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(faded, seconds, headRise);
}

void HubFade::Awake() {
    group = object().Find<CanvasGroup>();
    // Collected once, so a picture or label added to the panel later is not tested.
    for (const Image* image : object().FindAllInChildren<Image>()) pieces.push_back(image->object());
    for (const Text* text : object().FindAllInChildren<Text>()) pieces.push_back(text->object());
}

bool HubFade::Covers(const BaseCharacter& fighter) const {
    if (!fighter.animator) return false;
    const Vec2 neck = fighter.animator->SkeletonAnimation().BonePosition(kHeadBone);
    // The rise is added in world units before the camera turns the point into the space of the
    // panel's rectangles.
    const Vec2 head = Camera::MainView() * (neck + Vec2{0, headRise});
    return std::ranges::any_of(pieces, [&](const Ref<Object>& piece) {
        return piece && piece->IsActive() && piece->WorldRect().Contains(head);
    });
}

void HubFade::LateUpdate() {
    const InGameManager* battle = InGameManager::Find();
    if (!group || !battle) return;
    const bool covered = (battle->playerP1 && Covers(*battle->playerP1)) || (battle->npcP2 && Covers(*battle->npcP2));
    // The step is a share of the whole way: from 1 to 0.35 is 0.65, covered in 0.12 seconds' worth
    // of steps. The max and min below stop the opacity at the target instead of letting it swing
    // past.
    const float target = covered ? faded : 1.0f, step = kStepSeconds * (1 - faded) / seconds;
    group->alpha =
        group->alpha > target ? std::max(target, group->alpha - step) : std::min(target, group->alpha + step);
}

}  // namespace vq
