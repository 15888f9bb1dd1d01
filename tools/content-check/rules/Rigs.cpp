/*
 * Looks in each skin of the rig for the nine body parts by name, then parses the path of each
 * sprite that a wardrobe made from the rig and that skin lists, under a place that names the skin.
 */
#include "platform/skeleton/Wardrobe.h"
#include "tools/content-check/Rule.h"

namespace vq {
namespace {

constexpr std::string_view kBodyParts[] = {"pelvis", "chest", "head", "arm", "fore", "hand", "thigh", "shin", "foot"};

}  // namespace

CONTENT_RULE(SkinsAreWhole) {
    const Rig& rig = LoadRig();
    for (const auto& [name, skin] : rig.skins) {
        const std::string place = "rigs/fighter/skins: " + name;
        for (const std::string_view part : kBodyParts) {
            if (!skin.parts.contains(part)) findings.Add(place, "has no {}", part);
        }
        for (const Sprite& sprite : Wardrobe(rig, skin).All())
            findings.Try(place, [&] { Sprite::FromText(sprite.path); });
    }
}

}  // namespace vq
