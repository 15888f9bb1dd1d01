/*
 * Prepares the sprites of a skin once and places them on whatever figure it is given. `sprites`
 * runs parallel to the rig's slots, and pieces are drawn in that order. The rig is held by
 * pointer, so it has to outlive the wardrobe.
 */
#include "platform/skeleton/Wardrobe.h"

#include "platform/core/Shared.h"

namespace vq {

Wardrobe::Wardrobe(const Rig& rig, const Skin& skin) : rig(&rig) {
    const std::string palette = rig.art + "." + skin.name;
    Shared<Palettes>().Register(palette, skin.palette);
    streak = {rig.art + "/swoosh:" + palette};
    for (const Rig::Slot& slot : rig.slots) {
        // A slot without a part still gets its empty row, or the later rows would no longer match
        // their slots.
        std::vector<Sprite>& variants = sprites.emplace_back();
        if (!skin.parts.contains(slot.part)) continue;
        // A slot without a switch has a single picture, at index 0; a slot with one gets a picture
        // for each variant of the rig.
        for (int variant = 0; variant < (slot.variantFrom < 0 ? 1 : Count(rig.variants)); ++variant) {
            variants.push_back({rig.Picture(skin, slot, variant) + ":" + palette});
        }
    }
}

void Wardrobe::Draw(const Painter& painter, const Figure& figure, const Paint& paint, Color flash) const {
    for (int i = 0; i < Count(sprites); ++i) {
        const Rig::Slot& slot = rig->slots[i];
        if (sprites[i].empty()) continue;
        const Sprite& sprite = sprites[i][figure.Variant(slot)];
        const Painter placed = painter.Moved(figure.PieceFrame(slot));
        placed.Draw(sprite, paint);
        // The same picture goes on top once more in the same frame, so the light keeps to the
        // outline of the piece.
        if (flash.a > 0) placed.Draw(sprite, {.color = flash, .additive = true});
    }
}

Rect Wardrobe::Bounds(const Figure& figure) const {
    Rect all;
    for (int i = 0; i < Count(sprites); ++i) {
        const Rig::Slot& slot = rig->slots[i];
        if (!sprites[i].empty())
            all = Enclosing(all, sprites[i][figure.Variant(slot)].Bounds(), figure.PieceFrame(slot));
    }
    return all;
}

std::vector<Sprite> Wardrobe::All() const {
    std::vector<Sprite> all{streak};
    for (const std::vector<Sprite>& variants : sprites) all.insert(all.end(), variants.begin(), variants.end());
    return all;
}

}  // namespace vq
