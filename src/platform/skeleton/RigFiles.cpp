#include "platform/skeleton/RigFiles.h"

#include <nlohmann/json.hpp>

#include "platform/core/EnumNames.h"
#include "platform/core/Shared.h"
#include "platform/resources/Content.h"

namespace vq {
namespace {

using Json = nlohmann::json;

[[noreturn]] void Reject(std::string_view what, std::string_view name) {
    throw std::runtime_error(fmt::format("{} \"{}\"", what, name));
}

/// Runs a reader, and puts the place in front of whatever it complains of.
auto At(std::string_view place, auto read) {
    try {
        return read();
    } catch (const ContentError&) {
        throw;
    } catch (const std::exception& error) {
        throw ContentError(fmt::format("{}: {}", place, error.what()));
    }
}

Json ParseFile(const std::string& path) {
    return At(path, [&] { return Json::parse(Shared<Content>().Read(path)); });
}

Vec2 ToVec2(const Json& pair) {
    return {pair.at(0).get<float>(), pair.at(1).get<float>()};
}

Vec2 OptionalVec2(const Json& object, const char* key) {
    return object.contains(key) ? ToVec2(object[key]) : Vec2{};
}

int IndexOf(const std::vector<std::string>& names, std::string_view name) {
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

int BoneNamed(const Rig& rig, const std::string& name) {
    const int bone = rig.FindBone(name);
    if (bone < 0) Reject("unknown bone or channel", name);
    return bone;
}

/// Named entries gathered from several files, which may extend one another.
class Definitions {
public:
    void Add(const std::string& path, const Json& entries) {
        for (const auto& [name, body] : entries.items()) {
            if (byName.emplace(name, Entry{path + ": " + name, body}).second) continue;
            throw ContentError(fmt::format("{}: \"{}\" is defined twice", path, name));
        }
    }

    /// Makes a `T` of each entry by applying its ancestors, the oldest first, and then itself.
    template <class T>
    ByName<T> Build(auto apply) const {
        ByName<T> built;
        for (const auto& [name, entry] : byName) {
            for (const Entry* layer : At(entry.place, [&] { return Lineage(entry); })) {
                At(layer->place, [&] { apply(built[name], layer->body); });
            }
        }
        return built;
    }

private:
    struct Entry {
        std::string place;
        Json body;
    };

    std::vector<const Entry*> Lineage(const Entry& entry) const {
        std::vector<const Entry*> lineage{&entry};
        while (lineage.front()->body.contains("extends")) {
            const std::string base = lineage.front()->body["extends"];
            if (!byName.contains(base) || lineage.size() > byName.size()) Reject("cannot extend", base);
            lineage.insert(lineage.begin(), &byName.at(base));
        }
        return lineage;
    }

    ByName<Entry> byName;
};

void AddBone(Rig& rig, const Json& json) {
    Rig::Bone bone{.name = json.at("name"),
                   .parent = rig.bones.empty() ? -1 : BoneNamed(rig, json.at("parent")),
                   .joint = OptionalVec2(json, "joint"),
                   .tip = OptionalVec2(json, "tip"),
                   .follows = json.value("follows", false),
                   .spreads = json.value("spreads", false),
                   .twists = json.value("twists", false),
                   .isHead = json.value("isHead", false),
                   .trails = json.value("trails", 0.0f)};
    if (json.contains("sole")) {
        if (bone.parent < 0 || rig.bones[bone.parent].parent < 1) Reject("no thigh and shin above", bone.name);
        rig.legs.push_back({Count(rig.bones), ToVec2(json["sole"].at(0)), ToVec2(json["sole"].at(1))});
    }
    rig.bones.push_back(std::move(bone));
}

void AddSlot(Rig& rig, const Json& json) {
    const std::string from = json.value("switch", "");
    if (!from.empty() && IndexOf(rig.switches, from) < 0) rig.switches.push_back(from);
    rig.slots.push_back({json.at("part"), BoneNamed(rig, json.at("bone")), OptionalVec2(json, "bulk"),
                         IndexOf(rig.switches, from), json.value("drapes", false)});
}

Rig::Portrait ReadPortrait(const Rig& rig, const Json& json) {
    return {json.at("pose"), BoneNamed(rig, json.at("bone")),
            Rect::Around(ToVec2(json.at("centre")), ToVec2(json.at("size"))), json.value("grows", false),
            json.value("parts", std::vector<std::string>{})};
}

void ApplyToSkin(const Rig& rig, Skin& skin, const Json& json) {
    skin.size = json.value("size", skin.size);
    skin.bulk = json.value("bulk", skin.bulk);
    skin.head = json.value("head", skin.head);
    for (const auto& [slot, text] : json.value("palette", ByName<std::string>{})) {
        const auto color = Color::Parse(text);
        if (!color) Reject("unknown colour", text);
        skin.palette[slot] = *color;
    }
    for (const auto& [part, piece] : json.value("parts", ByName<std::string>{})) {
        if (std::ranges::count(rig.slots, part, &Rig::Slot::part) == 0) Reject("unknown part", part);
        skin.parts[part] = piece;
        if (piece.empty()) skin.parts.erase(part);
    }
}

/// A foot takes [x, lift, angle, knee out]; any other bone takes its angle, or a list that goes on down its chain.
void PoseBone(const Rig& rig, Pose& pose, int bone, const Json& value) {
    const auto leg = std::ranges::find(rig.legs, bone, &Rig::Leg::foot);
    if (!value.is_array()) {
        pose.angles[bone] = value;
    } else if (leg != rig.legs.end()) {
        pose.feet[leg - rig.legs.begin()] = ToVec2(value);
        pose.angles[bone] = value.size() > 2 ? value[2].get<float>() : 0;
        pose.kneesOut[leg - rig.legs.begin()] = value.size() > 3 ? value[3].get<float>() : 0;
    } else {
        if (bone + Count(value) > Count(rig.bones)) Reject("too many angles for", rig.bones[bone].name);
        for (const Json& angle : value) pose.angles[bone++] = angle;
    }
}

void PoseChannel(const Rig& rig, Pose& pose, const std::string& channel, const Json& value) {
    if (channel == "at") {
        pose.at = ToVec2(value);
    } else if (channel == "scale") {
        pose.scale = ToVec2(value);
    } else if (channel == "roll") {
        pose.roll = value;
    } else if (channel == "twist") {
        pose.twist = value;
    } else if (channel == "wind") {
        pose.wind = value;
    } else if (channel == "drape") {
        pose.drape = value;
    } else if (const int chooser = IndexOf(rig.switches, channel); chooser >= 0) {
        const int variant = IndexOf(rig.variants, value.get<std::string>());
        if (variant < 0) Reject("unknown variant", value.get<std::string>());
        pose.variants[chooser] = static_cast<std::uint8_t>(variant);
    } else {
        PoseBone(rig, pose, BoneNamed(rig, channel), value);
    }
}

void ApplyToPose(const Rig& rig, Pose& pose, const Json& json) {
    constexpr std::string_view kNotChannels[] = {"extends", "t", "pose", "ease", "event"};
    for (const auto& [channel, value] : json.items()) {
        if (std::ranges::count(kNotChannels, channel) == 0) PoseChannel(rig, pose, channel, value);
    }
}

void AddKey(const Rig& rig, Animation& animation, const Json& json, float time) {
    // A key that names no pose goes on from the key before.
    Animation::Key key{time, KeyEase::smooth, animation.keys.empty() ? rig.SetupPose() : animation.keys.back().pose};
    if (!animation.keys.empty() && time < animation.Duration()) Reject("key out of order at", std::to_string(time));
    if (const std::string pose = json.value("pose", ""); !pose.empty()) {
        if (!rig.poses.contains(pose)) Reject("unknown pose", pose);
        key.pose = rig.poses.at(pose);
    }
    if (const std::string name = json.value("ease", ""); !name.empty()) {
        const auto ease = ParseEnum<KeyEase>(name);
        if (!ease) Reject("unknown ease", name);
        key.ease = *ease;
    }
    ApplyToPose(rig, key.pose, json);
    animation.keys.push_back(key);
    if (json.contains("event")) animation.events.push_back({time, json["event"]});
}

void AddKeys(const Rig& rig, Animation& animation, const Json& keys, float start) {
    for (const Json& key : keys) {
        const float time = start + key.at("t").get<float>();
        if (!key.contains("repeat")) AddKey(rig, animation, key, time);
        for (int round = 0; round < key.value("repeat", 0); ++round) {
            AddKeys(rig, animation, key.at("keys"), time + static_cast<float>(round) * key.at("every").get<float>());
        }
    }
}

void ApplyToAnimation(const Rig& rig, Animation& animation, const Json& json) {
    if (json.contains("keys")) AddKeys(rig, animation, json["keys"], 0);
    if (animation.keys.empty() || animation.Duration() <= 0) throw std::runtime_error("an animation needs a length");
    if (json.contains("swoosh")) {
        const Json& swoosh = json["swoosh"];
        animation.swoosh = {BoneNamed(rig, swoosh.at(0)), swoosh.at(1), swoosh.at(2)};
    }
}

}  // namespace

Rig ReadBones(const std::string& path) {
    return At(path, [json = ParseFile(path)] {
        Rig rig;
        rig.art = json.at("art");
        rig.sway = json.value("sway", ByName<float>{});
        for (const Json& variant : json.at("variants")) rig.variants.push_back(variant);
        for (const Json& bone : json.at("bones")) AddBone(rig, bone);
        for (const Json& slot : json.at("slots")) AddSlot(rig, slot);
        for (const auto& [kind, body] : json.at("portraits").items()) rig.portraits[kind] = ReadPortrait(rig, body);
        if (Count(rig.bones) > kMaxBones || Count(rig.legs) > kMaxLegs || Count(rig.switches) > kMaxSwitches) {
            throw std::runtime_error("too many bones, legs or switches");
        }
        return rig;
    });
}

void ReadSkins(Rig& rig, const std::string& folder) {
    Definitions skins;
    for (const std::string& path : Shared<Content>().List(folder, ".json")) skins.Add(path, ParseFile(path));
    rig.skins = skins.Build<Skin>([&](Skin& skin, const Json& json) { ApplyToSkin(rig, skin, json); });
    for (auto& [name, skin] : rig.skins) skin.name = name;
}

void ReadAnimations(Rig& rig, const std::string& folder) {
    Definitions poses;
    Definitions animations;
    for (const std::string& path : Shared<Content>().List(folder, ".json")) {
        const Json file = ParseFile(path);
        poses.Add(path, file.value("poses", Json::object()));
        animations.Add(path, file.value("animations", Json::object()));
    }
    rig.poses = poses.Build<Pose>([&](Pose& pose, const Json& json) { ApplyToPose(rig, pose, json); });
    if (!rig.poses.contains(Rig::kSetupPose)) throw ContentError(folder + ": there is no pose \"setup\"");
    rig.animations =
        animations.Build<Animation>([&](Animation& made, const Json& json) { ApplyToAnimation(rig, made, json); });
    for (auto& [name, animation] : rig.animations) animation.name = name;
}

}  // namespace vq
