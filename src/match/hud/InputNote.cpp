/*
 * Keeps the look and lock state of the skill buttons and shows short notices over the fight.
 * SetIconSkill picks the pictures for the active hero, SetEnable puts one of them on the button,
 * and InputManager asks the locks before it lets a skill through. Notices are timed copies of one
 * template text, and they are tracked so that HoldNotices can take them down early.
 */
#include "match/hud/InputNote.h"

#include <utility>

#include "data/match/GameManager.h"
#include "data/match/LessonFlags.h"
#include "data/tables/ConfigDataManager.h"
#include "platform/input/TouchControls.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Schema.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"

namespace vq {
namespace {

constexpr float kNoticeSeconds = 2;

}  // namespace

VQ_COMPONENT(InputNote);

void LockInput::describe(Schema<LockInput>& schema) {
    VQ_FIELDS(touchButtonSprite, spriteLock, normalSprite, whenLocked, whenReady);
}

// Despite the name, true means locked: the button then shows no press, and the two object groups
// swap visibility. If the picture for the new state is empty, the button keeps the one it has.
void LockInput::SetEnable(bool locked) {
    enable = locked;
    touchButtonSprite->showsPress = !locked;
    if (const Sprite& look = locked ? spriteLock : normalSprite) touchButtonSprite->neutralSprite = look;
    SetActive(whenLocked, locked);
    SetActive(whenReady, !locked);
}

// Only stores the pictures; the button itself changes at the next SetEnable.
void LockInput::SetSprites(const Sprite& normal, const Sprite& locked) {
    if (normal) normalSprite = normal;
    if (locked) spriteLock = locked;
}

void InputNote::describe(Schema<InputNote>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(lockUltra, lockBeam, lockKi, lockFlash, coolDownBeam, coolDownUltra, txtNoti);
}

// Hero 0 gets the move at level 2, the others at level 9, both counted from 0.
int InputNote::UltraLevel() {
    return GameManager::I().player() == 0 ? 2 : 9;
}

void InputNote::Start() {
    coolDownBeam.Active(0, false);
    coolDownUltra.Active(0, false);
    SetIconSkill();
}

void InputNote::SetIconSkill() {
    const HeroDataRecord& hero = ConfigDataManager::Hero(GameManager::I().player());
    // For hero 0, levels 0 and 1 count as too low and level 2 does not. During the first lesson
    // the level picture is used whatever the level.
    const bool levelLocked = hero.getLevel() < UltraLevel() || TutorialFlags::isTutorial();
    const auto& ultra = hero.UltraButton();
    lockBeam.SetSprites(hero.BeamButton().normal, hero.BeamButton().locked);
    lockUltra.SetSprites(ultra.normal, levelLocked ? ultra.locked_LV : ultra.locked);
}

void InputNote::ShowNoti(std::string noti) {
    if (!txtNoti || noticesHeld) return;
    // The template stays untouched, so several notices can be up at once, each with its own
    // lifetime.
    Object& notice = Clone(txtNoti->object(), txtNoti->object().Parent());
    notice.Get<Text>().SetText(std::move(noti));
    notice.SetActive(true);
    notice.Destroy(kNoticeSeconds);
    // Notices whose time has run out leave empty references, which are dropped here so that the
    // list does not grow through a long fight.
    std::erase_if(notices, [](const Ref<Object>& shown) { return !shown; });
    notices.emplace_back(notice);
}

void InputNote::HoldNotices(bool held) {
    noticesHeld = held;
    if (!held) return;
    // The list is emptied as it is walked. The hidden copies are still destroyed when their own
    // time is up.
    for (const Ref<Object>& shown : std::exchange(notices, {})) {
        if (shown) shown->SetActive(false);
    }
}

}  // namespace vq
