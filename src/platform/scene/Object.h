#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace vq {

class Component;
struct TemplateInstance;

/// A node of the scene: a place, a rectangle, children, and the components that give it behaviour.
class Object final : public Referable {
public:
    /// A new, empty, active object under `parent`, or at the top of the scene.
    static Object& Create(std::string name, Object* parent = nullptr);
    /// The first active object with this tag, or null.
    static Object* FindWithTag(std::string_view tag);

    ~Object() override;

    std::string name;
    std::string tag;

    Vec2 at;  ///< The pivot's offset from its anchor. Under a parent without a size, that is the local position.
    float angle = 0;
    Vec2 scale{1, 1};
    Vec2 size;  ///< Added to the span between the anchors, so the whole size while they coincide.
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};

    // Geometry

    /// The object's rectangle around its own pivot.
    Rect LocalRect() const;
    /// The box around the rectangle in world units (a canvas's, under one), mirrored or turned.
    Rect WorldRect() const;
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 local);
    Vec2 Position() const { return WorldMatrix().origin; }
    void SetPosition(Vec2 world);
    float WorldAngle() const;
    void SetWorldAngle(float degrees);
    /// The world direction of the +x axis; it ignores scale, so a mirrored object's still points right.
    Vec2 Right() const { return Vec2::FromAngle(WorldAngle()); }
    Vec2 Up() const { return Vec2::FromAngle(WorldAngle() + 90); }
    void SetRight(Vec2 direction) { SetWorldAngle(direction.Angle()); }
    /// The product of the scales from here up.
    Vec2 WorldScale() const;
    Affine LocalMatrix() const { return Affine::From(LocalPosition(), angle, scale); }
    Affine WorldMatrix() const;

    // Hierarchy

    Object* Parent() const { return parent && parent->parent ? parent : nullptr; }
    /// In drawing order. Copy the list before changing the hierarchy from a loop over it.
    const std::vector<Object*>& Children() const { return children; }
    /// Makes this the last child of `newParent` (null: the top of the scene).
    void SetParent(Object* newParent, bool keepWorldPlace = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void MoveToFront();
    /// The first descendant with this name, depth first, or null.
    Object* FindChild(std::string_view childName) const;
    /// Whether this is `ancestor` or lies under it.
    bool IsWithin(const Object& ancestor) const;
    /// "Canvas/Dialog/Close", for messages.
    std::string Path() const;

    // Life

    bool ActiveSelf() const { return activeSelf; }
    /// Active itself, and so are all its ancestors.
    bool IsActive() const { return active; }
    void SetActive(bool value);
    /// Lets the top-level object that this belongs to survive scene loads.
    void KeepAcrossScenes();
    /// At the end of this step, or of the step in which so many game seconds have passed.
    void Destroy(float delay = 0);
    /// At once; only freeing the memory waits for the end of the step.
    void DestroyNow();

    // Components

    /// Adds a component of a class registered with `VQ_COMPONENT`. On an active object it wakes at once.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(typeid(T)));
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    template <class T>
    T* Find() const {
        for (const auto& component : components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// Like `Find`, but throws when there is none.
    template <class T>
    T& Get() const {
        return *Ref<T>(Find<T>());
    }

    /// On this object or the nearest ancestor.
    template <class T>
    T* FindInParents() const {
        T* found = Find<T>();
        return found || !parent ? found : parent->FindInParents<T>();
    }

    /// On this object or under it, depth first, active or not.
    template <class T>
    T* FindInChildren() const {
        T* found = Find<T>();
        for (size_t i = 0; !found && i < children.size(); ++i) found = children[i]->FindInChildren<T>();
        return found;
    }

    template <class T>
    std::vector<T*> FindAllInChildren() const {
        std::vector<T*> found;
        for (Component* component : ComponentsInChildren(false)) {
            if (auto* match = dynamic_cast<T*>(component)) found.push_back(match);
        }
        return found;
    }

    /// Every component on this object and under it, depth first.
    std::vector<Component*> ComponentsInChildren(bool activeOnly) const;

    /// Calls the handler of this name on each of this object's components that has one.
    void SendMessage(std::string_view handler);

private:
    friend class Component;
    friend class World;
    friend struct TemplateInstance;

    Object() = default;
    Component& Add(const std::type_info& type);
    Component& Attach(const struct TypeInfo& type);
    Vec2 AnchorPoint() const;
    void RefreshActive();
    void PropagateActive(Refs<Component>& affected);

    Object* parent = nullptr;
    std::vector<Object*> children;
    std::vector<std::unique_ptr<Component>> components;
    bool activeSelf = true;
    bool active = false;
    bool persistent = false;
    bool dying = false;
    std::shared_ptr<const TemplateInstance> origin;
    int originIndex = 0;
};

/// Shows or hides an object, or a component's object, if there is one: for optional fields and lists of them.
template <class T>
void SetActive(const Ref<T>& target, bool value) {
    if (!target) return;
    if constexpr (std::is_same_v<T, Object>) {
        target->SetActive(value);
    } else {
        target->object().SetActive(value);
    }
}

template <class T>
void SetActive(const Refs<T>& targets, bool value) {
    for (const Ref<T>& target : targets) SetActive(target, value);
}

/// Shows the entry at `index` and hides all the others.
template <class T>
void ShowOnly(const Refs<T>& targets, int index) {
    for (int i = 0; i < Count(targets); ++i) SetActive(targets[i], i == index);
}

}  // namespace vq
