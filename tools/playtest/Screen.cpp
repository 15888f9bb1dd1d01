/*
 * Works out from the scene what is drawn, what is visible and what a finger would hit.
 * ComponentsBackToFront gives the drawing order that the lists of texts and buttons follow.
 * WhyHidden judges an object by itself and its parents but ignores what covers it;
 * ReachableButtons adds that check by asking TouchedAt for each centre. The fields at the end
 * publish the results as playtest state.
 */
#include "tools/playtest/Screen.h"

#include <fmt/ranges.h>

#include "platform/render/Canvas.h"
#include "platform/scene/Scenes.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "tools/playtest/PlayJson.h"
#include "tools/playtest/Registry.h"

namespace vq {
namespace {

// Compared with a text's own alpha and with each group's alpha, never with their product: two
// nested groups at 0.05 still count as visible.
constexpr float kFaintestAlpha = 0.01f;

bool IsOnScreen(Vec2 point) {
    return Rect::Around({}, Shared<ScreenShape>().CanvasSize()).Contains(point);
}

std::string VisibleText(const Text& text) {
    return text.IsLive() && text.color.a >= kFaintestAlpha && WhyHidden(text.object()).empty() ? text.PlainText() : "";
}

}  // namespace

std::vector<Component*> ComponentsBackToFront() {
    const std::vector<Canvas*> canvases = Canvas::Sorted();
    // Layer 0 holds what is outside every canvas and comes first. Canvas number i in sorted order
    // fills layer i + 1.
    std::vector<std::vector<Component*>> layers(canvases.size() + 1);
    const Object* object = nullptr;
    size_t layer = 0;
    for (Component* component : ActiveComponents()) {
        // The canvas is searched for only when the object changes, and neighbouring components of
        // one object share the result.
        if (std::exchange(object, &component->object()) != &component->object()) {
            const auto canvas = std::ranges::find(canvases, object->FindInParents<Canvas>());
            layer = canvas == canvases.end() ? 0 : canvas - canvases.begin() + 1;
        }
        if (component->IsLive()) layers[layer].push_back(component);
    }
    for (const auto& above : std::span(layers).subspan(1))
        layers[0].insert(layers[0].end(), above.begin(), above.end());
    return std::move(layers[0]);
}

Vec2 CentreOf(const Object& object) {
    return object.WorldMatrix() * object.LocalRect().Centre();
}

std::string WhyHidden(const Object& object) {
    for (const Object* above = &object; above; above = above->Parent()) {
        const auto* group = above->Find<CanvasGroup>();
        if (!above->ActiveSelf()) return above->Path() + " is inactive";
        if (above->scale.x * above->scale.y == 0) return above->Path() + " has scale 0";
        if (group && group->IsLive() && group->alpha < kFaintestAlpha) return above->Path() + " is faded out";
    }
    const Vec2 centre = CentreOf(object);
    // Objects in a scroll view pass even off the screen. Target asks this before it scrolls, and a
    // reason here would stop it from bringing them into view.
    if (IsOnScreen(centre) || !object.FindInParents<Canvas>() || object.FindInParents<ScrollView>()) return "";
    return fmt::format("it is off the screen, at {:.0f} {:.0f}", centre.x, centre.y);
}

Touchable* TouchedAt(Vec2 point) {
    return IsOnScreen(point) ? Touchable::At(point) : nullptr;
}

std::string LabelOf(const Button& button) {
    std::string label;
    for (const Text* text : button.object().FindAllInChildren<Text>()) {
        // A text inside a nested button belongs to that button's label and is left out here.
        const std::string words = text->object().FindInParents<Button>() == &button ? VisibleText(*text) : "";
        // The space goes in only between two texts that are not empty: "Buy", "" and "5" give "Buy
        // 5".
        label += (label.empty() || words.empty() ? "" : " ") + words;
    }
    std::ranges::replace(label, '\n', ' ');
    return label;
}

std::vector<Button*> ReachableButtons() {
    std::vector<Button*> buttons = BackToFront<Button>();
    std::erase_if(buttons, [](const Button* button) {
        const Object& object = button->object();
        return !button->IsUsable() || !WhyHidden(object).empty() || TouchedAt(CentreOf(object)) != button;
    });
    return buttons;
}

std::string TargetNames(const Button& button) {
    std::vector<std::string> names = button.CallNames();
    if (const std::string label = LabelOf(button); !label.empty()) names.push_back("text:" + label);
    if (names.empty()) names.push_back("name:" + button.object().name);
    return fmt::format("{}", fmt::join(names, " | "));
}

PLAYTEST_FIELD(scene) {
    return Shared<Scenes>().ActiveIndex();
}

PLAYTEST_FIELD(active) {
    // The set gives each type name once, in sorted order, however many components have it.
    std::set<std::string_view> names;
    for (const Component* component : ActiveComponents()) names.insert(component->Type().name);
    return names;
}

PLAYTEST_FIELD(texts) {
    // Starts as an array so that a screen without texts answers [] and not null.
    PlayJson texts = PlayJson::array();
    for (const Text* text : BackToFront<Text>()) {
        if (std::string words = VisibleText(*text); !words.empty()) texts.push_back(std::move(words));
    }
    return texts;
}

PLAYTEST_FIELD(buttons) {
    PlayJson buttons = PlayJson::array();
    for (const Button* button : ReachableButtons()) buttons.push_back(TargetNames(*button));
    return buttons;
}

}  // namespace vq
