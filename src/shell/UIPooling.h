#pragma once

#include "platform/scene/Component.h"

namespace vq {

/// One template of a `UIPooling`.
struct UIPoolObject {
    static void describe(Schema<UIPoolObject>& schema);

    std::string name;
    bool preInstance = false;  ///< Built during the start-up, not on first use.
    Ref<Object> tfSpawned;
};

/// Keeps the one instance of each screen or dialog.
class UIPooling : public Component {
public:
    static void describe(Schema<UIPooling>& schema);

    /// Builds the entries that are marked `preInstance`.
    void OnSpawnUI();
    /// The activated instance of the entry that `Find` answers; null when there is none, or its template is missing.
    Object* Spawn(std::string_view name);
    void Despawn(Object& instance) { instance.SetActive(false); }
    /// The first entry whose name contains `name`, so "ShopView" must be listed before "IAPShopView".
    UIPoolObject* Find(std::string_view name);

    std::string strRoot;
    Ref<Object> tfParent;
    std::vector<UIPoolObject> uIPoolObjects;

private:
    void Create(UIPoolObject& entry);
};

}  // namespace vq
