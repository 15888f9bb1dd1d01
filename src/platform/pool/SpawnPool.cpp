/*
 * Lends out instances and tracks them by hand-out number. `resting` holds what is free for each
 * template, while `instances` remembers for each one made its home list, its scale and its current
 * number. Spawn takes from the home list or creates, and Despawn puts back.
 */
#include "platform/pool/SpawnPool.h"

#include "platform/render/Foresight.h"
#include "platform/scene/Schema.h"

namespace vq {
namespace {

constexpr std::string_view kNameEnding = "Pool";

struct PoolsByName {
    std::map<std::string, Ref<SpawnPool>, std::less<>> pools;
};

void Notify(const Object& instance, void (Component::*notice)()) {
    const std::vector<Component*> components = instance.ComponentsInChildren(true);
    // A notice may destroy components further down the list, so they are held as references and
    // checked before each call.
    for (const Ref<Component>& component : Refs<Component>(components.begin(), components.end())) {
        if (component) Guarded([&] { ((*component).*notice)(); });
    }
}

}  // namespace

VQ_COMPONENT(SpawnPool);

SpawnPool* SpawnPool::Named(std::string_view name) {
    const auto& pools = Shared<PoolsByName>().pools;
    const auto found = pools.find(name);
    return found == pools.end() ? nullptr : found->second.Get();
}

void SpawnPool::Awake() {
    std::string name = object().name;
    // "SparkPool" goes by "Spark". A later pool of the same name takes over the entry.
    if (name.ends_with(kNameEnding)) name.resize(name.size() - kNameEnding.size());
    Shared<PoolsByName>().pools[name] = this;
}

Object& SpawnPool::Create(const Prefab& prefab, Refs<Object>& home) {
    Object& created = InstantiateInactive(prefab, &object());
    // The address of `home` can be kept because a std::map does not move its values when others
    // are added.
    instances[&created] = {created, &home, created.scale};
    return created;
}

void SpawnPool::Register(const Prefab& prefab, int preload) {
    // Spawn also makes this entry, so registering after a first spawn preloads nothing.
    const auto [entry, isNew] = resting.try_emplace(prefab.path);
    if (isNew) Shared<Foresight>().Expect(prefab.path);
    for (int i = 0; isNew && i < preload; ++i) entry->second.push_back(Create(prefab, entry->second));
}

Object& SpawnPool::Spawn(const Prefab& prefab, Vec2 position, float angle) {
    Refs<Object>& home = resting[prefab.path];
    // Resting instances may have been destroyed in the meantime.
    std::erase_if(home, [](const Ref<Object>& gone) { return !gone; });
    if (home.empty()) home.push_back(Create(prefab, home));
    Object& instance = *home.back();
    home.pop_back();

    Instance& record = instances.at(&instance);
    // Numbers start at 1, as 0 means resting. It is set before the notice, so a handler can
    // already despawn the instance.
    record.handOut = ++handOuts;
    if (instance.Parent() != &object()) instance.SetParent(&object(), false);
    instance.scale = record.scale;
    instance.SetPosition(position);
    instance.SetWorldAngle(angle);
    // Comes after the placing, so that components are enabled in the right place.
    instance.SetActive(true);
    Notify(instance, &Component::OnSpawned);
    return instance;
}

bool SpawnPool::IsSpawned(const Object& instance) const {
    const auto found = instances.find(&instance);
    return found != instances.end() && found->second.object && found->second.handOut != 0;
}

void SpawnPool::Despawn(Object& instance) {
    if (!IsSpawned(instance)) return;
    Instance& record = instances.at(&instance);
    // Cleared first, so that a Despawn from within the notice returns at once. The instance joins
    // its home list last, so a Spawn from there cannot hand it out half returned.
    record.handOut = 0;
    Notify(instance, &Component::OnDespawned);
    instance.SetActive(false);
    if (instance.Parent() != &object()) instance.SetParent(&object(), false);
    record.home->push_back(instance);
}

void SpawnPool::Despawn(Object& instance, float seconds) {
    if (!IsSpawned(instance)) return;
    // If hand-out 7 ends early and the instance goes out again as 9, the timer set for 7 finds 9
    // and leaves it alone.
    After(seconds, [this, target = Ref<Object>(instance), handOut = instances.at(&instance).handOut] {
        if (target && instances.at(target.Get()).handOut == handOut) Despawn(*target);
    });
}

std::vector<Object*> SpawnPool::Spawned() const {
    std::vector<Object*> out;
    for (const auto& [address, record] : instances) {
        if (record.object && record.handOut != 0) out.push_back(record.object.Get());
    }
    // The map has no order of its own, but hand-out numbers only grow.
    std::ranges::sort(out, {}, [this](const Object* instance) { return instances.at(instance).handOut; });
    return out;
}

}  // namespace vq
