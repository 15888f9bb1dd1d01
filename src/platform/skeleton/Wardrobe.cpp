#include "platform/skeleton/Wardrobe.h"

#include "platform/core/Shared.h"

namespace vq {

Wardrobe::Wardrobe(const Rig& rig, const Skin& skin) : rig(&rig) {
    const std::string palette = rig.art + "." + skin.name;
    Shared<Palettes>().Register(palette, skin.palette);
    for (const Rig::Slot& slot : rig.slots) {
        std::vector<Sprite>& variants = sprites.emplace_back();
        if (!skin.parts.contains(slot.part)) continue;
        for (int variant = 0; variant < (slot.variantFrom < 0 ? 1 : Count(rig.variants)); ++variant) {
            variants.push_back({rig.Picture(skin, slot, variant) + ":" + palette});
        }
    }
}

void Wardrobe::Draw(const Painter& painter, const Figure& figure, const Paint& paint) const {
    for (int i = 0; i < Count(sprites); ++i) {
        const Rig::Slot& slot = rig->slots[i];
        if (!sprites[i].empty()) painter.Moved(figure.PieceFrame(slot)).Draw(sprites[i][figure.Variant(slot)], paint);
    }
}

}  // namespace vq
