/*
 * Shows one fighter's health, energy, identity and the combo landed on them. Callers push changes
 * through the setters, while Update drains the damage trail, reads the health number from the
 * fighter and runs the team buttons' cool-downs. SetHp and DrainTrail share the current layer and
 * the hold timer, which decide when the trail may move.
 */
#include "match/hud/Hub.h"

#include "data/match/GradeArt.h"
#include "data/tables/ConfigDataManager.h"
#include "fighters/NpcControl.h"
#include "fighters/PlayerControl.h"
#include "match/battle/InGameManager.h"
#include "platform/scene/Schema.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "platform/ui/ClipPlayer.h"
#include "platform/ui/Image.h"

namespace vq {
namespace {

constexpr float kTrailHoldSeconds = 0.3f;
constexpr float kTrailDrainPerSecond = 0.4f;
/// How much longer a combo lives while the attacker's ultimate or ultra move runs.
constexpr float kStrongSkillGrace = 1;
constexpr int kMostHitsShown = 99;

void ShowNumber(Text& label, int& shown, int number) {
    // The label is written only when the number changes. The stored numbers start at -1, so a
    // first 0 is drawn too.
    if (std::exchange(shown, number) != number) label.SetText(ToText(number));
}

}  // namespace

VQ_COMPONENT(Hub);

void Hub::HpUI::describe(Schema<HpUI>& schema) {
    VQ_FIELDS(IMG_HP, IMG_DELAYHP, tick);
}

void Hub::HpUI::SetFill(float share) const {
    IMG_HP->fill = std::clamp(share, 0.0f, 1.0f);
    if (!tick) return;
    // The marker is hidden on a full or an empty bar, and this tests the share before clamping, so
    // 1.2 hides it as well.
    tick->SetActive(share > 0 && share < 1);
    tick->anchorMin.x = tick->anchorMax.x = IMG_HP->fill;
}

void Hub::describe(Schema<Hub>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(_isPlayer, charHubs, IMG_AVATAR, imgRank, txtName, txtLevel, txtHP, hpUIs, txtHPLevel, bossOnly);
    VQ_FIELDS(TXT_KI, IMG_KI, isShowHit, hitTimer, animationHit, hitAnim, txtNumHits);
}

BaseCharacter* Hub::FighterOf(bool isPlayer) {
    const InGameManager* battle = InGameManager::Find();
    if (!battle) return nullptr;
    return isPlayer ? static_cast<BaseCharacter*>(battle->playerP1.Get()) : battle->npcP2.Get();
}

void Hub::SetHp(float hp, int layout) {
    if (!HasLayer(layout)) return;
    _layout = layout;
    const HpUI& layer = hpUIs[layout];
    float& trail = layer.IMG_DELAYHP->fill;
    // Must run before SetFill, as it needs the bar's old value. A fresh hit from 0.8 to 0.6 puts
    // the trail at 0.8; another within the hold, down to 0.5, leaves it at 0.8, so quick hits add
    // up to one trail.
    if (layer.IMG_HP->fill > trail || mLastTime <= 0) trail = layer.IMG_HP->fill;
    layer.SetFill(hp);
    // Layer 0 shows the full number of phases, and each further layer shows one less.
    if (txtHPLevel) txtHPLevel->SetText(Format("x{0}", NpcControl::kBossPhases - layout));
    mLastTime = kTrailHoldSeconds;
}

void Hub::OffHp(int layout) {
    if (!HasLayer(layout)) return;
    hpUIs[layout].SetFill(0);
    hpUIs[layout].IMG_DELAYHP->fill = 0;
}

void Hub::SetKi(float ki, float maxKi) {
    if (IMG_KI) IMG_KI->fill = maxKi > 0 ? ki / maxKi : 0;
    ShowNumber(*TXT_KI, shownKI, ToInt(ki));
}

void Hub::SetAvatar(int charId, bool isPlayer) {
    _isPlayer = isPlayer;
    SetAvatar(FighterFace(charId, isPlayer));
    if (isPlayer) {
        const HeroDataRecord& hero = ConfigDataManager::Hero(charId);
        txtName->SetText(hero.ShownName());
        txtLevel->SetText(Localize("Battle.Level", hero.getLevel() + 1));
    } else {
        txtName->SetText(ConfigDataManager::Enemy(charId).ShownName());
    }
}

void Hub::SetAvatar(Sprite sprite) {
    IMG_AVATAR->sprite = std::move(sprite);
}

void Hub::SetRank(ERank rank) {
    imgRank->sprite = GradeArt::spriteRanks(rank);
}

void Hub::ShowHit() {
    if (!isShowHit) return;
    const BaseCharacter* attacker = FighterOf(!_isPlayer);
    // The attacker is the fighter of the other side, and may not be there yet.
    const float window = hitTimer + (attacker && attacker->isStrongSkill ? kStrongSkillGrace : 0);
    // The window runs from the last hit, not from the first. With a timer of 0.5, a hit 0.4
    // seconds later adds one, and one after 0.6 starts again at 1, unless a strong skill has
    // stretched the window to 1.5.
    hitCount = lastHitTime && Time().now - *lastHitTime < window ? hitCount + 1 : 1;
    lastHitTime = Time().now;
    // Only the label stops at 99; HitCount goes on counting.
    txtNumHits->SetText(Format("{0:00}", std::min(hitCount, kMostHitsShown)));
    animationHit->Play(hitAnim);
}

bool Hub::EnableHPLevel() const {
    return txtHPLevel && txtHPLevel->Enabled();
}

void Hub::SetEnableHPLevel(bool value) {
    if (txtHPLevel) txtHPLevel->SetEnabled(value);
    SetActive(bossOnly, value);
}

void Hub::Update() {
    DrainTrail();
    ShowHpNumber();
    for (CharHub& member : charHubs) member.OnDelay();
}

void Hub::DrainTrail() {
    mLastTime -= Time().delta;
    // The trail waits until the hold has run out, and each SetHp on an existing layer starts the
    // hold anew.
    if (mLastTime >= 0 || !HasLayer(_layout)) return;
    float& trail = hpUIs[_layout].IMG_DELAYHP->fill;
    // The bar is the floor. From 0.8 down to a bar at 0.5, the trail needs 0.3 / 0.4 = 0.75
    // seconds.
    trail = std::max(hpUIs[_layout].IMG_HP->fill, trail - kTrailDrainPerSecond * Time().delta);
}

void Hub::ShowHpNumber() {
    const BaseCharacter* fighter = FighterOf(_isPlayer);
    // A dead fighter reads 0 whatever its health value says, and a negative value is also shown as
    // 0.
    if (fighter && txtHP) ShowNumber(*txtHP, shownHP, fighter->isDead() ? 0 : std::max(0, fighter->HP()));
}

}  // namespace vq
