// The readers of a rig's files; docs/animation.md has the formats. They throw a `ContentError`.
#pragma once

#include "platform/resources/Node.h"
#include "platform/skeleton/Rig.h"

namespace vq {

Rig ReadBones(const std::string& path);
void ReadSkins(Rig& rig, const std::string& folder);
void ReadAnimations(Rig& rig, const std::string& folder);

int BoneNamed(const Rig& rig, const Node& name);

/// Named entries, gathered from several files, that may extend one another.
struct Definitions {
    void Add(const Node& record);
    /// What an entry extends, the oldest first, and then the entry itself.
    std::vector<const Node*> Lineage(const Node& entry) const;

    ByName<Node> entries;
};

}  // namespace vq
