/*
 * Finds the object that a target text names and the point where a finger can touch it. The
 * constructor splits the text; WaitFor then steps the game, calling Reach until it gives a point
 * or time runs out. Reach takes the matches from the topmost down and asks ObstacleTo about each,
 * which may scroll lists on the way. The first match without an obstacle wins, and otherwise the
 * collected reasons go into the failure.
 */
#include "tools/playtest/Target.h"

#include "platform/core/Reversed.h"
#include "platform/core/Strings.h"
#include "platform/input/TouchControls.h"
#include "platform/text/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "tools/playtest/Arguments.h"
#include "tools/playtest/Playtest.h"
#include "tools/playtest/Screen.h"

namespace vq {
namespace {

constexpr std::string_view kByLabel = "text:";
constexpr std::string_view kByName = "name:";

/// A touch counts when it lands on the target, on a control inside it, or on the button that it is a part of.
bool Counts(const Touchable* touched, const Object& target) {
    if (!touched) return false;
    if (touched->object().IsWithin(target)) return true;
    // A target without a control of its own, such as an icon, counts as touched when the button
    // around it takes the touch. A target with its own control does not, since that control was
    // missed.
    return !target.Find<Touchable>() && touched == target.FindInParents<Button>();
}

/// Scrolls each list around the target that a finger could scroll, the outermost first.
void ScrollIntoView(const Object& target, const Object* from) {
    ScrollView* list = from ? from->FindInParents<ScrollView>() : nullptr;
    if (!list) return;
    // Outer lists go first, because an inner list has to be in view itself before the finger test
    // below can succeed for it.
    ScrollIntoView(target, list->object().Parent());
    // Nothing moves when the target can already be touched, or when it is not part of what the
    // list scrolls.
    if (Counts(TouchedAt(CentreOf(target)), target) || !list->content || !target.IsWithin(*list->content)) return;
    // A list that is covered at its centre stays where it is, since a finger could not drag it
    // there.
    if (Counts(TouchedAt(CentreOf(list->object())), list->object())) list->Reveal(target);
}

std::string ObstacleTo(const Object& target) {
    if (std::string reason = WhyHidden(target); !reason.empty()) return reason;
    if (const auto* own = target.Find<Touchable>(); own && !own->IsUsable()) return "it is not interactable";
    ScrollIntoView(target, target.Parent());

    // Taken after the scrolling, which may have moved the target.
    const Vec2 centre = CentreOf(target);
    const Touchable* touched = TouchedAt(centre);
    // The control that was hit may be a child or the button around the target, so its own
    // usability is checked as well.
    if (Counts(touched, target)) return touched->IsUsable() ? "" : touched->object().Path() + " is not interactable";
    if (!touched) return fmt::format("nothing takes a touch at its centre, {:.0f} {:.0f}", centre.x, centre.y);
    return fmt::format("the touch would land on the {} of {}", touched->Type().name, touched->object().Path());
}

std::string MembersOf(const TypeInfo* type) {
    std::string names;
    for (; type; type = type->base) {
        for (const auto& field : type->fields) names += field.collect ? fmt::format(" {}", field.name) : "";
        for (const auto& handler : type->handlers) names += fmt::format(" {}", handler.name);
    }
    return names;
}

}  // namespace

Target::Target(std::string words) : text(std::move(words)) {
    // The two prefixed forms leave `className` empty, which is how the other methods tell them
    // from Class.member.
    if (!text.starts_with(kByLabel) && !text.starts_with(kByName)) ParseMember();
}

void Target::ParseMember() {
    const size_t dot = text.find('.');
    if (dot == text.npos) FailCommand("\"{}\" is none of Class.field, Class.Handler, text:WORDS and name:OBJECT", text);
    className = text.substr(0, dot);
    // In `Shop.items[2]` the dot is at 4 and the bracket at 10, so `member` is "items" and
    // `inside` is "2". Without a bracket the member runs to the end of the text.
    const size_t bracket = text.find_first_of("([", dot);
    member = text.substr(dot + 1, bracket - dot - 1);
    if (bracket == text.npos) return;
    const std::string inside = text.substr(bracket + 1, text.size() - bracket - 2);
    if (text[bracket] == '(' && text.ends_with(')')) {
        argument = inside;
    } else if (!text.ends_with(']') || !(index = ParseNumber<int>(inside))) {
        FailCommand("\"{}\" should end in [INDEX] or (ARGUMENT)", text);
    }
}

Vec2 Target::WaitFor(Playtest& game, float seconds) const {
    game.RequireStarted();
    std::optional<Vec2> point;
    std::string obstacle;
    // Reach rewrites `obstacle` at each try, so the failure tells what was in the way last.
    if (game.StepUntil([&] { return (point = Reach(obstacle)).has_value(); }, seconds)) return *point;
    FailCommand("{} is still out of reach after {} s: {}", text, seconds, obstacle);
}

std::optional<Vec2> Target::Reach(std::string& obstacle) const {
    const std::vector<Object*> matches = Matches();
    obstacle = matches.empty() ? WhyNoMatch() : "";
    for (const Object* match : Reversed(matches)) {
        const std::string reason = ObstacleTo(*match);
        if (reason.empty()) return CentreOf(*match);
        // No more reasons are added once the text has 500 characters, but every match is still
        // tried.
        if (obstacle.size() < 500) obstacle += fmt::format("\n    {}: {}", match->Path(), reason);
    }
    return {};
}

std::vector<Object*> Target::Matches() const {
    std::vector<Object*> matches = className.empty() ? std::vector<Object*>() : FieldMatches();
    // Controls are searched only when no field matched. An index rules that out, as it picks from
    // a field's objects.
    if (!matches.empty() || index) return matches;
    const std::string words = text.substr(text.find(':') + 1);
    const auto isMeant = [&](const Touchable& control) {
        // The added slashes make whole path parts match: `name:Ok` finds `Panel/Ok` but not
        // `Panel/BookOk`.
        if (text.starts_with(kByName)) return ("/" + control.object().Path()).ends_with("/" + words);
        if (const auto* fightButton = dynamic_cast<const TouchButton*>(&control)) {
            return fightButton->PressBinding().Calls(className, member, argument);
        }
        const auto* button = dynamic_cast<const Button*>(&control);
        if (!button) return false;
        if (!className.empty()) return button->Calls(className, member, argument);
        // Part of a label is enough, in any case: `text:play` finds "Play now".
        return ToLower(LabelOf(*button)).find(ToLower(words)) != std::string::npos;
    };
    for (const Touchable* control : BackToFront<Touchable>()) {
        if (isMeant(*control)) matches.push_back(&control->object());
    }
    return matches;
}

std::vector<Object*> Target::FieldMatches() const {
    std::vector<Object*> matches;
    for (Component* component : ComponentsBackToFront()) {
        std::vector<Object*> targets;
        // The cast to void* gives the address of the complete object, which can differ from that
        // of its Component base.
        if (component->Type().IsA(className))
            component->Type().Collect(dynamic_cast<void*>(component), member, targets);
        for (int i = 0; i < Count(targets); ++i) {
            // Empty slots are skipped but still counted, so [2] means the third slot even when the
            // first is null. The index applies to each component separately.
            if (targets[i] && index.value_or(i) == i) matches.push_back(targets[i]);
        }
    }
    return matches;
}

std::string Target::WhyNoMatch() const {
    if (className.empty())
        return "no shown control has that " + std::string(text.starts_with(kByName) ? "name" : "label");
    const auto isOfType = [&](const Component* component) { return component->Type().IsA(className); };
    const std::vector<Component*> active = ActiveComponents();
    const auto found = std::ranges::find_if(active, isOfType);
    if (found == active.end()) return fmt::format("no {} is active", className);
    // The members come from the type of the component that was found, so those of a class derived
    // from `className` are listed too.
    return fmt::format("no such field is set, and no active button calls it; {} declares:{}", className,
                       MembersOf(&(*found)->Type()));
}

}  // namespace vq
