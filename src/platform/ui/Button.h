#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Binding.h"
#include "platform/ui/Touchable.h"

namespace vq {

class Image;

/// Clicks when a finger comes down and lifts on it, or when one of its keys is pressed while it is in reach.
class Button : public Touchable {
public:
    static void describe(Schema<Button>& schema);

    /// Adds a listener from code. Its name, such as "OnSelect" or "OnSelect(2)", lets scenarios find the button, and
    /// a later listener of the same owner and name replaces it.
    void Listen(Component& owner, std::string name, std::function<void()> listener);
    /// Leaves the template's binding alone.
    void RemoveAllListeners() { listeners.clear(); }
    /// Whether a click calls `className.handler`, with this argument if one is given.
    bool Calls(std::string_view className, std::string_view handler, std::string_view argument = {}) const;
    /// What a click calls, named as scenarios name it.
    std::vector<std::string> CallNames() const;
    bool IsBound() const { return !onClick.Empty() || !listeners.empty(); }

    virtual void Click();

    void OnPress(Vec2 point) override;
    void OnRelease(bool inside) override;
    void OnDisable() override { ShowPressed(false); }
    void Update() override;
    UpdatePhase Phase() const override { return UpdatePhase::Early; }

    Ref<Image> image;  ///< Optional: shows `pressedSprite` under the finger, and turns grey while not interactable.
    Sprite pressedSprite;
    float pressedScale = 0.95f;
    bool greyWhenLocked = true;

private:
    struct Listener {
        Ref<Component> owner;
        std::string name;
        Action action;
    };

    void ShowPressed(bool value);

    Binding onClick;
    std::vector<std::string> keys;
    std::vector<Listener> listeners;
    Sprite restSprite;
    Vec2 restScale;
    bool pressed = false;
    bool shownInteractable = true;
};

}  // namespace vq
