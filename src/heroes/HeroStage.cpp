/*
 * Shows a hero by passing the config record on to the figure, the aura and the element pictures;
 * Show can be called again at any redraw, and Cheer plays on the figure already there.
 */
#include "heroes/HeroStage.h"

#include "data/tables/ConfigDataManager.h"
#include "heroes/HeroDisplay.h"
#include "menus/widgets/HeroUIManager.h"
#include "platform/scene/Schema.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/ui/Image.h"
#include "skills/interface/FxHero.h"

namespace vq {

namespace {

constexpr const char* kCheer = "Tranform_2_2";
constexpr float kFlashSeconds = 0.45f;

}  // namespace

VQ_COMPONENT(HeroStage);

void HeroStage::describe(Schema<HeroStage>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(heroUI, aura, elemental);
    VQ_HANDLERS(Cheer);
}

void HeroStage::Show(int hero) {
    const HeroDataRecord& record = ConfigDataManager::Hero(hero);
    // A redraw for some other reason must not cut the figure's animation short.
    if (heroUI->skeleton->skin != record.getSkin()) heroUI->OnShow(hero, true);
    aura->OnShow(record.getRank());
    ShowElement(elemental, record);
}

void HeroStage::Cheer() {
    Skeleton& figure = *heroUI->skeleton;
    figure.Flash(kWhite, kFlashSeconds);
    figure.SetAnimation(0, kCheer, false);
    // Queued on the same track behind the cheer, which doesn't loop, so the looping pose takes
    // over when it ends.
    figure.AddAnimation(0, heroUI->animHero, true);
}

}  // namespace vq
