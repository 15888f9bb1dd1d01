/*
 * Turns a rig's pose and animation files into poses and keys. The definitions of all files are
 * gathered first, then the poses are built, and the animations last, because their keys copy
 * finished poses. Each record changes only the channels it names, on top of a pose that it starts
 * from. Mistakes in the content end the reading through `Fail` or a `ContentError`.
 */
#include "platform/resources/Content.h"
#include "platform/scene/ReadValue.h"
#include "platform/skeleton/RigFiles.h"

namespace vq {
namespace {

template <class T>
T As(const Node& node) {
    T value{};
    ReadValue(node, {}, value);
    return value;
}

const Node& Required(const Node& record, const std::string& name) {
    if (!record.Find(name)) record.Fail("needs \"" + name + "\"");
    return *record.Find(name);
}

/// A foot takes [x, lift, angle, knee out]; any other bone takes its angle, or a list that goes on down its chain.
void PoseBone(const Rig& rig, Pose& pose, const Node& channel) {
    const int bone = BoneNamed(rig, channel.Piece(channel.name));
    auto values = As<std::vector<float>>(channel);
    if (const auto leg = std::ranges::find(rig.legs, bone, &Rig::Leg::foot); leg != rig.legs.end()) {
        // Missing values become 0 and extra ones are dropped: [3, 5] puts the foot at x 3 and lift
        // 5, with angle 0 and the knee forwards.
        values.resize(4);
        pose.feet[leg - rig.legs.begin()] = {values[0], values[1]};
        pose.angles[bone] = values[2];
        pose.kneesOut[leg - rig.legs.begin()] = values[3];
    } else {
        // Values go to consecutive bones, so a chain must be listed in order in the rig: two
        // angles given to bone 3 set bones 3 and 4. The check keeps the copy within the rig's
        // bones.
        if (bone + Count(values) > Count(rig.bones)) channel.Fail("too many angles");
        std::ranges::copy(values, pose.angles.begin() + bone);
    }
}

void PoseChannel(const Rig& rig, Pose& pose, const Node& channel) {
    if (channel.name == "at") return ReadValue(channel, {}, pose.at);
    if (channel.name == "scale") return ReadValue(channel, {}, pose.scale);
    if (channel.name == "roll") return ReadValue(channel, {}, pose.roll);
    if (channel.name == "twist") return ReadValue(channel, {}, pose.twist);
    if (channel.name == "wind") return ReadValue(channel, {}, pose.wind);
    if (channel.name == "drape") return ReadValue(channel, {}, pose.drape);

    const auto chooser = std::ranges::find(rig.switches, channel.name);
    // Whatever is neither a fixed channel nor a switch must be a bone, so a bone named like one of
    // those cannot be reached.
    if (chooser == rig.switches.end()) return PoseBone(rig, pose, channel);
    const auto variant = std::ranges::find(rig.variants, channel.text);
    if (variant == rig.variants.end()) channel.Fail("there is no variant \"" + channel.text + "\"");
    pose.variants[chooser - rig.switches.begin()] = static_cast<std::uint8_t>(variant - rig.variants.begin());
}

void ApplyChannels(const Rig& rig, Pose& pose, const Node& record) {
    // These are read elsewhere, and would be taken for bones if they were not left out. A new
    // setting of a key must be added here as well.
    constexpr std::string_view kNotChannels[] = {"extends", "t", "pose", "ease", "event"};
    for (const Node& channel : record.children) {
        if (std::ranges::count(kNotChannels, channel.name) == 0) PoseChannel(rig, pose, channel);
    }
}

void AddKey(const Rig& rig, Animation& animation, const Node& record, float time) {
    const bool first = animation.keys.empty();
    // Equal times are allowed and make the pose jump at that moment.
    if (!first && time < animation.Duration()) record.Fail("this key is out of order");
    // A key starts as a copy of the one before, so a channel keeps its value until a later key
    // changes it.
    Animation::Key key{.time = time, .pose = first ? rig.SetupPose() : animation.keys.back().pose};
    if (const Node* pose = record.Find("pose")) {
        if (!rig.poses.contains(pose->text)) pose->Fail("there is no pose \"" + pose->text + "\"");
        // A named pose replaces everything carried over, so it has to come before the record's own
        // channels are applied.
        key.pose = rig.poses.at(pose->text);
    }
    if (const Node* ease = record.Find("ease")) ReadValue(*ease, {}, key.ease);
    // Keys arrive in order of time, which keeps the events sorted too.
    if (const Node* event = record.Find("event")) animation.events.push_back({time, event->text});
    ApplyChannels(rig, key.pose, record);
    animation.keys.push_back(key);
}

void AddKeys(const Rig& rig, Animation& animation, const Node& owner, float start) {
    for (const Node& key : Required(owner, "keys").children) {
        // Times inside a repeated group count from the start of their round.
        const float time = start + As<float>(Required(key, "t"));
        const Node* repeat = key.Find("repeat");
        if (!repeat) AddKey(rig, animation, key, time);
        if (repeat && As<int>(*repeat) > kMaxRepeats) repeat->Fail(fmt::format("more than {} repeats", kMaxRepeats));
        // With t = 1, every = 0.5 and repeat = 3, the inner keys are added from 1, 1.5 and 2. The
        // record itself adds no key; it only holds the group. A count of 0 adds nothing.
        for (int round = 0; repeat && round < As<int>(*repeat); ++round) {
            AddKeys(rig, animation, key, time + static_cast<float>(round) * As<float>(Required(key, "every")));
        }
    }
}

Animation ReadAnimation(const Rig& rig, const Node& record) {
    Animation animation{.name = record.name};
    AddKeys(rig, animation, record, 0);
    // `Duration` reads the last key, so the empty case is tested first. A single key at 0 is
    // refused as well.
    if (animation.keys.empty() || animation.Duration() <= 0) record.Fail("needs a length");
    if (const Node* swoosh = record.Find("swoosh")) {
        // Read as plain nodes first, because the list mixes a bone's name with two numbers.
        const auto [bone, from, to] = As<std::array<Node, 3>>(*swoosh);
        animation.swoosh = {BoneNamed(rig, bone), As<float>(from), As<float>(to)};
    }
    return animation;
}

}  // namespace

void ReadAnimations(Rig& rig, const std::string& folder) {
    Definitions poses;
    Definitions animations;
    for (const std::string& path : Shared<Content>().List(folder, ".json")) {
        const Node file = ParseJson(path);
        if (const Node* section = file.Find("poses")) poses.Add(*section);
        if (const Node* section = file.Find("animations")) animations.Add(*section);
    }
    for (const auto& [name, entry] : poses.entries) {
        // A new name starts from a default pose, not from the setup pose, and each layer writes
        // over those before it.
        for (const Node* layer : poses.Lineage(entry)) ApplyChannels(rig, rig.poses[name], *layer);
    }
    // `SetupPose` does not check that the pose exists, and each animation's first key uses it.
    if (!rig.poses.contains(Rig::kSetupPose)) throw ContentError(folder + ": there is no pose \"setup\"");
    for (const auto& [name, entry] : animations.entries) rig.animations[name] = ReadAnimation(rig, entry);
}

}  // namespace vq
