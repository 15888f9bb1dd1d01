/*
 * Draws a label from a layout that is made on demand and kept until its text, format or rectangle
 * changes. `Draw` asks `Layout`, which first sets the label as if it stood alone and then compares
 * that size with the smallest one in its fit group. The groups are shared lists that labels join
 * in `OnEnable` and leave in `OnDisable`.
 */
#include "platform/text/Text.h"

#include <unordered_map>

#include "platform/core/Shared.h"
#include "platform/render/Painter.h"
#include "platform/scene/Schema.h"
#include "platform/text/Localization.h"
#include "platform/text/TextPainting.h"

namespace vq {

namespace {

/// The enabled labels of each fit group, by its name.
struct FitGroups {
    std::unordered_map<std::string, Refs<Text>> members;
};

/// The enabled labels of a group, or null when it has none.
Refs<Text>* MembersOf(const std::string& group) {
    FitGroups* groups = FindShared<FitGroups>();
    if (group.empty() || !groups) return nullptr;
    const auto found = groups->members.find(group);
    return found == groups->members.end() ? nullptr : &found->second;
}

const Object* ScopeOf(const Text& text) {
    const FitScope* scope = text.object().FindInParents<FitScope>();
    return scope ? &scope->object() : nullptr;
}

}  // namespace

// Everything `OwnLayout` was made from, kept beside the result so that a later call can tell
// whether it still holds.
struct Text::Cache {
    std::string markup;
    TextFormat format;
    Rect box;
    TextLayout layout;
    // 0 while `grouped` has not been set; a real group size is above 0 and so never matches it.
    float groupSize = 0;
    TextLayout grouped;  ///< At `groupSize`, when that is smaller than the text's own.
};

VQ_COMPONENT(Text);
VQ_COMPONENT(FitScope);

void Text::describe(Schema<Text>& schema) {
    schema.Base<Drawable>();
    VQ_FIELDS(text, key, weight, size, align, valign, wrap, fit, fitGroup, lineSpacing, letterSpacing);
    VQ_FIELDS(shear, outline, shadow, outlineColor, gradient);
    // `case` is a C++ keyword, so this member needs another name in code than in the data.
    schema.Field<&Text::letterCase>("case");
}

Text::Text() = default;
// Defined here because the `unique_ptr` needs the complete `Cache` to delete it.
Text::~Text() = default;

void Text::SetText(std::string value) {
    text = std::move(value);
    key.clear();
}

void Text::SetKey(std::string value) {
    key = std::move(value);
    text.clear();
}

std::string Text::GetText() const {
    return key.empty() ? text : Localize(key);
}

std::string Text::PlainText() const {
    return StripMarkup(GetText());
}

void Text::Draw(Painter& painter) {
    // The alpha goes to the painter and the colour goes on opaque, so that it isn't applied to the
    // letters twice.
    if (color.a > 0) PaintText(painter.Faded(color.a), Layout(), weight, *this, color.WithAlpha(1));
}

void Text::OnEnable() {
    if (!fitGroup.empty()) Shared<FitGroups>().members[fitGroup].push_back(this);
}

// Finds the list by the current `fitGroup`, so the name must still be the one it was enabled
// under. Dead references go too, and an emptied group is dropped.
void Text::OnDisable() {
    Refs<Text>* members = MembersOf(fitGroup);
    if (!members) return;
    std::erase_if(*members, [this](const Ref<Text>& member) { return !member || member.Get() == this; });
    if (members->empty()) Shared<FitGroups>().members.erase(fitGroup);
}

// Measures members by `OwnLayout`, never by `Layout`, which calls this method and would recurse
// without end.
float Text::GroupSize() const {
    const Refs<Text>* members = MembersOf(fitGroup);
    if (!members) return 0;
    const Object* scope = ScopeOf(*this);
    float smallest = 0;
    for (const Ref<Text>& member : *members) {
        if (!member || !member->IsLive() || ScopeOf(*member) != scope) continue;
        const float size = member->OwnLayout().size;
        if (size > 0 && (smallest == 0 || size < smallest)) smallest = size;
    }
    return smallest;
}

const TextLayout& Text::Layout() const {
    const TextLayout& own = OwnLayout();
    const float size = GroupSize();
    if (size <= 0 || size >= own.size) return own;
    // A rebuilt cache starts at `groupSize` 0, so new text, format or box also renews this layout.
    // With own sizes of 20 and 16 in a group, the first label is set again at 16 and the second
    // keeps its own layout.
    if (cache->groupSize != size) {
        TextFormat format = *this;
        format.size = size;
        cache->grouped = LayOutText(cache->markup, format, cache->box);
        cache->groupSize = size;
    }
    return cache->grouped;
}

const TextLayout& Text::OwnLayout() const {
    const TextFormat& format = *this;
    const Rect box = object().LocalRect();
    std::string markup = GetText();
    // The translated text is compared, not the key, so a change of language is noticed here
    // without listening for an event.
    if (!cache || cache->markup != markup || cache->format != format || cache->box != box) {
        TextLayout layout = LayOutText(markup, format, box);
        cache = std::make_unique<Cache>(Cache{std::move(markup), format, box, std::move(layout)});
    }
    return cache->layout;
}

}  // namespace vq
