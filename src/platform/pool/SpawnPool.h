#pragma once

#include <map>
#include <unordered_map>

#include "platform/scene/Component.h"
#include "platform/scene/Prefab.h"

namespace vq {

/// Hands out instances of templates and takes them back for reuse. A pool goes by its object's name without the
/// ending "Pool", and keeps its instances as its children.
class SpawnPool : public Component {
public:
    /// The live pool of this name, or null.
    static SpawnPool* Named(std::string_view name);

    void Awake() override;

    /// Makes a template's sub-pool with so many instances in it, unless there is one already.
    void Register(const Prefab& prefab, int preload);
    /// An active instance at the given place, with the template's own scale.
    Object& Spawn(const Prefab& prefab, Vec2 position = {}, float angle = 0);
    /// Does nothing for an instance that is not out.
    void Despawn(Object& instance);
    /// After so many game seconds, unless this hand-out has ended by then.
    void Despawn(Object& instance, float seconds);

    bool IsSpawned(const Object& instance) const;
    /// The instances that are out, oldest first.
    std::vector<Object*> Spawned() const;

private:
    struct Instance {
        Ref<Object> object;
        Refs<Object>* home;
        Vec2 scale;
        int handOut = 0;  ///< The number of the running hand-out; 0 while in the pool.
    };

    Object& Create(const Prefab& prefab, Refs<Object>& home);

    std::map<std::string, Refs<Object>> resting;  ///< By template.
    std::unordered_map<const Object*, Instance> instances;
    int handOuts = 0;
};

}  // namespace vq
