/*
 * Connects a fighter's skeleton with its attack detector. Calls to play something go to track 0 of
 * the skeleton, whose start, event and complete signals come back here. They switch the detector
 * on for a blow and off again, and a hit event also tells the character which hit data applies.
 */
#include "fighters/body/SpineAnimator.h"

#include "fighters/BaseCharacter.h"
#include "fighters/body/AnimationIndex.h"
#include "platform/scene/Schema.h"
#include "platform/skeleton/Skeleton.h"

namespace vq {
namespace {

using enum HitDataIndexName;

// Links each striking animation to its hit data. Several may share an entry, but a name should
// appear once, since the search stops at the first match.
constexpr std::pair<std::string_view, HitDataIndexName> kBlows[] = {
    {AnimationIndex::ATK_COMBO_0, ATK_COMBO_1},
    {AnimationIndex::ATK_COMBO_1, ATK_COMBO_2},
    {AnimationIndex::ATK_COMBO_2, ATK_COMBO_3},
    {AnimationIndex::ATK_COMBO_3, ATK_COMBO_4},
    {"Atk_Combo_3-Alt", ATK_COMBO_4},
    {AnimationIndex::TELEPORT_ATK_UP, DASH_ATK},
    {AnimationIndex::TELEPORT_ATK_DOWN, DASH_ATK},
    {AnimationIndex::TELEPORT_ATK_BACK, DASH_ATK},
    {AnimationIndex::SUPER_ATK, SUPER_ATK_1},
    {AnimationIndex::SUPER_ATK_DASH, SUPER_ATK_PUSH},
    {AnimationIndex::COUNTER_PREPARE, COUNTER_ATK},
};

constexpr int kRaisedSorting = 10;

bool Loops(std::string_view name) {
    return name == AnimationIndex::IDLE || name == AnimationIndex::RUN;
}

/// A skill's hits come from its skill object, whatever events its animation has.
bool IsSkill(std::string_view animation) {
    return animation.find("Skill_") != std::string_view::npos;
}

}  // namespace

VQ_COMPONENT(SpineAnimator);

std::optional<HitDataIndexName> SpineAnimator::HitOf(std::string_view animation) {
    for (const auto& [name, hit] : kBlows) {
        if (name == animation) return hit;
    }
    return std::nullopt;
}

void SpineAnimator::Awake() {
    character = object().Find<BaseCharacter>();
    skeleton = object().FindInChildren<Skeleton>();
    detector = object().FindChild("ATK_COLLIDER");
    // Taken before anything raises the order, as the value to return to.
    starSorting = skeleton->order;
    skeleton->onStart.Subscribe(this, &SpineAnimator::OnAnimationStart);
    skeleton->onEvent.Subscribe(this, &SpineAnimator::OnAnimationEvent);
    // A blow that has met nobody by the end of the animation is over.
    skeleton->onComplete.Subscribe(this, [this](const Animation&) { detector->SetActive(false); });
}

Skeleton& SpineAnimator::SkeletonAnimation() const {
    return *skeleton;
}

void SpineAnimator::Play(std::string_view name) {
    // Asking for the same animation at every step must not restart it.
    if (skeleton->CurrentAnimation() != name) Play(name, Loops(name));
}

void SpineAnimator::Play(std::string_view name, bool loop) {
    skeleton->SetAnimation(0, name, loop);
}

void SpineAnimator::PlayAny(std::string_view name) {
    Play(name, name == AnimationIndex::IDLE);
}

void SpineAnimator::Add(std::string_view name) {
    // Queues nothing when the animation is already the current one.
    if (skeleton->CurrentAnimation() != name) skeleton->AddAnimation(0, name, Loops(name));
}

void SpineAnimator::Clear() {
    skeleton->ClearTracks();
}

void SpineAnimator::UpSorting(bool up) {
    // Counted from the stored order, so repeated calls do not add up: 5 becomes 15, stays 15, and
    // returns to 5.
    skeleton->order = starSorting + (up ? kRaisedSorting : 0);
}

void SpineAnimator::ChangeSkin(std::string_view name) {
    skeleton->SetSkin(name);
}

// Also disarms a detector that an interrupted animation left on, since a name without a blow
// compares unequal to `DASH_ATK`.
void SpineAnimator::OnAnimationStart(const Animation& animation) {
    // A dash attack is live from its first frame.
    detector->SetActive(HitOf(animation.name) == DASH_ATK);
}

void SpineAnimator::OnAnimationEvent(const Animation& animation, const std::string& event) {
    if (event != kHitEvent) return;
    if (const auto hit = HitOf(animation.name)) {
        // Set before the detector is armed, so that the hit finds its own data.
        character->currentHitDataIndex = *hit;
    } else if (IsSkill(animation.name)) {
        // Leaves the detector off; arming it would add a blow to the skill's own hits.
        return;
    } else {
        // Such an animation still arms the detector, with `currentHitDataIndex` as the last blow
        // left it.
        LogInfo("khong co su kien ----------->>{}", animation.name);
    }
    detector->SetActive(true);
}

}  // namespace vq
