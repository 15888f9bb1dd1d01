/*
 * Turns JSON records into a `Rig` in two passes: entry types that extend the rig's own structs
 * take the values as read, then the names in them are resolved to indices. Bones come before slots
 * and portraits, because both look bones up by name. `ReadSkins` needs the rig that `ReadBones`
 * returns, since it checks the parts of each skin against the rig's slots. A bad name is reported
 * through the node that holds it.
 */
#include "platform/skeleton/RigFiles.h"

#include "platform/resources/Content.h"
#include "platform/scene/Schema.h"

namespace vq {
namespace {

// `parent` hides the index of the same name in `Rig::Bone`. It stays a node so that a failed
// lookup can be reported on it.
struct BoneEntry : Rig::Bone {
    static void describe(Schema<BoneEntry>& schema) {
        VQ_FIELDS(name, parent, joint, tip, follows, spreads, twists, isHead, trails, sole);
    }
    Node parent;
    std::optional<std::array<Vec2, 2>> sole;
};

struct SlotEntry : Rig::Slot {
    static void describe(Schema<SlotEntry>& schema) { VQ_FIELDS(part, bone, bulk, variant, drapes); }
    Node bone;
    std::string variant;
};

struct PortraitEntry : Rig::Portrait {
    static void describe(Schema<PortraitEntry>& schema) { VQ_FIELDS(pose, bone, centre, size, grows, parts); }
    Node bone;
};

struct RigFile : Rig {
    static void describe(Schema<RigFile>& schema) { VQ_FIELDS(art, variants, bones, slots, sway, portraits); }
    std::vector<BoneEntry> bones;
    std::vector<SlotEntry> slots;
    ByName<PortraitEntry> portraits;
};

struct SkinEntry : Skin {
    static void describe(Schema<SkinEntry>& schema) { VQ_FIELDS(extends, size, bulk, head, palette, parts); }
    std::string extends;
};

void AddBone(Rig& rig, const BoneEntry& entry) {
    Rig::Bone bone = entry;  // NOLINT(cppcoreguidelines-slicing): the rest only served the reading.
    // The first bone is the root, so its parent is not looked up. A later bone finds only the
    // bones already added, so a parent has to precede its children in the file.
    if (!rig.bones.empty()) bone.parent = BoneNamed(rig, entry.parent);
    if (entry.sole) {
        // With root 0, thigh 1, shin 2 and a foot on the shin, the shin's parent is 1 and passes.
        // A shin directly on the root has parent 0 and fails. The first test also guards the
        // indexing.
        if (bone.parent < 0 || rig.bones[bone.parent].parent < 1) entry.parent.Fail("a foot needs a shin and a thigh");
        // The bone is not in the list yet, so the count is the index that it is about to get.
        rig.legs.push_back({Count(rig.bones), entry.sole->front(), entry.sole->back()});
    }
    rig.bones.push_back(std::move(bone));
}

void AddSlot(Rig& rig, const SlotEntry& entry) {
    Rig::Slot& slot = rig.slots.emplace_back(entry);
    slot.bone = BoneNamed(rig, entry.bone);
    if (entry.variant.empty()) return;
    // A name that is not found yields the count, which is the index it gets when it is appended
    // below. Slots that name the same switch share one index.
    slot.variantFrom = static_cast<int>(std::ranges::find(rig.switches, entry.variant) - rig.switches.begin());
    if (slot.variantFrom == Count(rig.switches)) rig.switches.push_back(entry.variant);
}

Skin ReadSkin(const Rig& rig, const std::vector<const Node*>& lineage) {
    SkinEntry skin;
    skin.name = lineage.back()->name;
    // All layers are read into one skin, the oldest first, so what the entry itself says is
    // applied last.
    for (const Node* layer : lineage) ReadValue(*layer, {}, skin);
    // This waits for the last layer, so that an empty piece can take a part away. Such a part also
    // escapes the slot check.
    std::erase_if(skin.parts, [](const auto& part) { return part.second.empty(); });
    for (const auto& [part, piece] : skin.parts) {
        if (std::ranges::count(rig.slots, part, &Rig::Slot::part) == 0) lineage.back()->Fail("no slot for " + part);
    }
    return skin;  // NOLINT(cppcoreguidelines-slicing): the rest only served the reading.
}

}  // namespace

int BoneNamed(const Rig& rig, const Node& name) {
    const int bone = rig.FindBone(name.text);
    if (bone < 0) name.Fail("there is no bone \"" + name.text + "\"");
    return bone;
}

void Definitions::Add(const Node& record) {
    for (const Node& entry : record.children) {
        if (!entries.emplace(entry.name, entry).second) entry.Fail("is defined twice");
    }
}

std::vector<const Node*> Definitions::Lineage(const Node& entry) const {
    std::vector<const Node*> lineage{&entry};
    while (const Node* base = lineage.front()->Find("extends")) {
        // A chain without a loop is no longer than the number of entries. If two entries extend
        // each other, the lineage grows to 3, which exceeds 2 and fails here.
        if (!entries.contains(base->text) || lineage.size() > entries.size()) base->Fail("cannot extend " + base->text);
        lineage.insert(lineage.begin(), &entries.at(base->text));
    }
    return lineage;
}

Rig ReadBones(const std::string& path) {
    const Node root = ParseJson(path);
    RigFile file;
    ReadValue(root, {}, file);

    Rig rig = file;  // NOLINT(cppcoreguidelines-slicing): the rest only served the reading.
    rig.variants.insert(rig.variants.begin(), "");
    for (const BoneEntry& bone : file.bones) AddBone(rig, bone);
    for (const SlotEntry& slot : file.slots) AddSlot(rig, slot);
    for (const auto& [kind, entry] : file.portraits) (rig.portraits[kind] = entry).bone = BoneNamed(rig, entry.bone);
    if (Count(rig.bones) > kMaxBones || Count(rig.legs) > kMaxLegs || Count(rig.switches) > kMaxSwitches) {
        root.Fail("too many bones, legs or switches");
    }
    return rig;
}

void ReadSkins(Rig& rig, const std::string& folder) {
    Definitions skins;
    for (const std::string& path : Shared<Content>().List(folder, ".json")) skins.Add(ParseJson(path));
    // Lineages are worked out after all files are gathered, so a skin may extend one from a file
    // listed later.
    for (const auto& [name, entry] : skins.entries) rig.skins[name] = ReadSkin(rig, skins.Lineage(entry));
}

}  // namespace vq
