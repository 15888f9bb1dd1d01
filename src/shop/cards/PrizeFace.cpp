/*
 * Fills the front of a large card from a reward and a grade. The grade comes from the caller and
 * may differ from the reward's own. The fragment bar is left untouched here.
 */
#include "shop/cards/PrizeFace.h"

#include "data/match/GradeArt.h"
#include "platform/scene/Schema.h"
#include "platform/text/Format.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"
#include "shell/common/FragmentBar.h"

namespace vq {

VQ_COMPONENT(PrizeFace);

void PrizeFace::describe(Schema<PrizeFace>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(frame, objCoin, objHero, imgCoin, imgIcon, imgGrade, txtName, txtAddValue, progress, lights, spriteCoin,
              spriteGem);
}

void PrizeFace::Show(const Reward& prize, ERank grade) {
    const bool isHero = prize.kind == CurrencyType::FRAGMENT;
    // The two looks exclude each other, and the picture goes to the image of the one that shows.
    objCoin->SetActive(!isHero);
    objHero->SetActive(isHero);
    (isHero ? imgIcon : imgCoin)->sprite = Picture(prize);
    txtName->SetText(isHero ? prize.Name() : ToUpper(prize.Name()));
    txtAddValue->SetText(prize.AmountText());

    frame->sprite = InGrade("shop/card_face", grade);
    imgGrade->sprite = GradeArt::spriteRanks(grade);
    for (const Ref<Drawable>& light : lights) {
        // The grade's colour would overwrite the light's own transparency, so alpha is saved and
        // put back.
        const float alpha = light->color.a;
        light->color = GradeArt::color_Rank(grade);
        light->color.a = alpha;
    }
}

// Coins and gems use this face's own sprites; other rewards bring their icon.
Sprite PrizeFace::Picture(const Reward& prize) const {
    if (prize.kind == CurrencyType::ZENIE) return spriteCoin;
    if (prize.kind == CurrencyType::GEM) return spriteGem;
    return prize.Icon();
}

}  // namespace vq
