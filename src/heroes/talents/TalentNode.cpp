/*
 * Draws one talent of the roulette and lights it as the light passes. Show reads the stored level
 * and sets the resting look, including the lock that Light later consults, so it has to run before
 * the first OnScale. PopupTalent calls ShowUpgrade when the roulette stops, which is when the node
 * reads the new level.
 */
#include "heroes/talents/TalentNode.h"

#include "data/player/DataManager.h"
#include "data/tables/ConfigDataManager.h"
#include "heroes/talents/TalentText.h"
#include "platform/scene/Schema.h"
#include "platform/text/Format.h"
#include "platform/text/Text.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "shell/dialogs/DialogManager.h"

namespace vq {
namespace {

constexpr float kTrailSeconds = 0.45f;
constexpr float kLevelPopSeconds = 0.3f;

}  // namespace

VQ_COMPONENT(TalentNode);

void TalentNode::describe(Schema<TalentNode>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(talent, btnTalent, spBgNormal, spBgClick, spIconNormal, spIconLock);
    VQ_FIELDS(imgBg, imgIcon, txtLevel, objLevel, objLock, imgHalo);
    VQ_HANDLERS(OnClick);
}

void TalentNode::Show() {
    const int level = DataManager::I().GetTalentLevel(talent);
    // A negative level means not yet gained; level 0 is the first and is shown as 1.
    const bool isLocked = level < 0;
    SetActive(objLock, isLocked);
    SetActive(objLevel, !isLocked);
    imgBg->sprite = spBgNormal;
    imgIcon->sprite = isLocked ? spIconLock : spIconNormal;
    imgIcon->grey = imgBg->grey = isLocked;
    txtLevel->SetText(ToText(level + 1));
}

void TalentNode::OnClick() {
    const std::string text = talent_text::Description(talent, ConfigDataManager::Talent(talent));
    DialogManager::I().ShowToolTip(object().Position(), talent_text::Title(talent), ToUpper(text), {}, 0);
}

void TalentNode::OnScale(float scale, float time) {
    Light(scale > 1);
    // The light can move on before the last scaling ends, and two tweens would pull at the same
    // scale.
    tween::Kill(object());
    tween::Scale(object(), scale, time).SetEase(Ease::OutBack);
}

void TalentNode::Light(bool isLit) {
    imgBg->sprite = isLit ? spBgClick : spBgNormal;
    // A locked node takes on colour while lit and turns grey again afterwards.
    imgIcon->grey = imgBg->grey = !isLit && objLock->ActiveSelf();
    tween::Kill(*imgHalo);
    // Lights at once but fades over 0.45 seconds. At 0.12 seconds a step, about three halos are
    // still fading behind the light.
    tween::Fade(*imgHalo, isLit ? 1 : 0, isLit ? 0 : kTrailSeconds);
}

void TalentNode::ShowUpgrade() {
    Show();
    Object& level = txtLevel->object();
    level.scale = {2, 2};
    // The number stays at double size for 0.3 seconds, then shrinks to normal in another 0.3.
    tween::Scale(level, 1, kLevelPopSeconds).SetDelay(kLevelPopSeconds).SetEase(Ease::InBack);
}

}  // namespace vq
