/*
 * Looks things up by name in a rig, and loads each rig on first use into a shared map. `LoadRig`
 * hands out references into that map; adding further rigs does not move them.
 */
#include "platform/skeleton/Rig.h"

#include "platform/core/Shared.h"
#include "platform/resources/Content.h"
#include "platform/skeleton/RigFiles.h"

namespace vq {
namespace {

struct LoadedRigs {
    ByName<Rig> rigs;
};

template <class T>
const T* FindIn(const ByName<T>& map, std::string_view name) {
    const auto found = map.find(name);
    return found == map.end() ? nullptr : &found->second;
}

}  // namespace

int Rig::FindBone(std::string_view name) const {
    const auto found = std::ranges::find(bones, name, &Bone::name);
    return found == bones.end() ? -1 : static_cast<int>(found - bones.begin());
}

const Skin* Rig::FindSkin(std::string_view name) const {
    return FindIn(skins, name);
}

const Animation* Rig::FindAnimation(std::string_view name) const {
    return FindIn(animations, name);
}

std::string Rig::Picture(const Skin& skin, const Slot& slot, int variant) const {
    const std::string* piece = FindIn(skin.parts, slot.part);
    if (!piece) return {};
    const std::string plain = art + "/" + *piece;
    // Variant 0 has an empty name and would only add an underscore, so it uses the plain path. The
    // index must lie within `variants`.
    const std::string varied = plain + "_" + variants[variant];
    return variant > 0 && Shared<Content>().Find("art/" + varied + ".svg") ? varied : plain;
}

const Rig& LoadRig(std::string_view name) {
    ByName<Rig>& rigs = Shared<LoadedRigs>().rigs;
    if (const Rig* rig = FindIn(rigs, name)) return *rig;
    const std::string folder = "rigs/" + std::string(name);
    // The bones come first, because animations look up bones, legs and switches in the rig.
    Rig rig = ReadBones(folder + "/rig.json");
    ReadSkins(rig, folder + "/skins");
    ReadAnimations(rig, folder + "/animations");
    // Stored only once all its files are read, so an exception leaves no half-built rig behind.
    return rigs.emplace(name, std::move(rig)).first->second;
}

}  // namespace vq
