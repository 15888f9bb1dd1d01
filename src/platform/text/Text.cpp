#include "platform/text/Text.h"

#include "platform/render/Painter.h"
#include "platform/scene/Schema.h"
#include "platform/text/Localization.h"
#include "platform/text/TextPainting.h"

namespace vq {

struct Text::Cache {
    std::string markup;
    TextFormat format;
    Rect box;
    TextLayout layout;
};

VQ_COMPONENT(Text);

void Text::describe(Schema<Text>& schema) {
    schema.Base<Drawable>();
    VQ_FIELDS(text, key, weight, size, align, valign, wrap, fit, lineSpacing, letterSpacing);
    VQ_FIELDS(shear, outline, shadow, outlineColor, gradient);
    schema.Field<&Text::letterCase>("case");
}

Text::Text() = default;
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
    if (color.a > 0) PaintText(painter.Faded(color.a), Layout(), weight, *this, color.WithAlpha(1));
}

const TextLayout& Text::Layout() const {
    const TextFormat& format = *this;
    const Rect box = object().LocalRect();
    std::string markup = GetText();
    if (!cache || cache->markup != markup || cache->format != format || cache->box != box) {
        TextLayout layout = LayOutText(markup, format, box);
        cache = std::make_unique<Cache>(Cache{std::move(markup), format, box, std::move(layout)});
    }
    return cache->layout;
}

}  // namespace vq
