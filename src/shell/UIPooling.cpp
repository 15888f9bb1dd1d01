/*
 * Builds screens and dialogs from named templates, ahead of time or on first use, and hands out
 * the same instance afterwards. An empty tfSpawned marks an entry that is still to be built.
 */
#include "shell/UIPooling.h"

#include "platform/scene/Prefab.h"
#include "platform/scene/Schema.h"

namespace vq {

VQ_COMPONENT(UIPooling);

void UIPoolObject::describe(Schema<UIPoolObject>& schema) {
    VQ_FIELDS(name, preInstance);
}

void UIPooling::describe(Schema<UIPooling>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(strRoot, tfParent, uIPoolObjects);
}

void UIPooling::OnSpawnUI() {
    for (UIPoolObject& entry : uIPoolObjects) {
        if (entry.preInstance && !entry.tfSpawned) Create(entry);
    }
}

Object* UIPooling::Spawn(std::string_view name) {
    UIPoolObject* entry = Find(name);
    if (!entry) return nullptr;
    if (!entry->tfSpawned) Create(*entry);
    SetActive(entry->tfSpawned, true);
    return entry->tfSpawned.Get();
}

UIPoolObject* UIPooling::Find(std::string_view name) {
    for (UIPoolObject& entry : uIPoolObjects) {
        // An empty name is contained in every entry, so it finds the first.
        if (entry.name.find(name) != std::string::npos) return &entry;
    }
    return nullptr;
}

void UIPooling::Create(UIPoolObject& entry) {
    const Prefab prefab{strRoot + "/" + entry.name};
    if (prefab.Exists()) {
        // Inactive, so that what is built ahead stays hidden until Spawn activates it.
        entry.tfSpawned = InstantiateInactive(prefab, tfParent.Get());
    } else {
        // The entry stays empty, so the next Spawn tries again.
        LogError("khong tim thay prefab: Resources/{}{}", strRoot, entry.name);
    }
}

}  // namespace vq
