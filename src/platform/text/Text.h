#pragma once

#include <memory>
#include <string>

#include "platform/render/Drawable.h"
#include "platform/text/TextStyle.h"

namespace vq {

struct TextLayout;

/// A label, set in its object's rectangle; an object without a size sets no limit. It is laid out only when it is
/// drawn.
class Text : public Drawable, public TextFormat, public TextLook {
public:
    static void describe(Schema<Text>& schema);

    Text();
    ~Text() override;

    /// Labels that play one role side by side, such as a row of buttons or a screen's stat names, name one group. Each
    /// is drawn at the smallest size that any of them fits at, and never larger than its own `size`. A group holds the
    /// active labels of that name under the same nearest `FitScope`, or under none. Set it before the label is enabled.
    std::string fitGroup;

    /// Shows this text, which may hold `<color=...>` markup, and drops the key.
    void SetText(std::string value);
    /// Shows a localized text, in whatever the language is from now on.
    void SetKey(std::string value);
    const std::string& Key() const { return key; }
    /// The text as it was set or translated, with its markup.
    std::string GetText() const;
    /// The same without markup.
    std::string PlainText() const;

    /// The text as it stands in its rectangle.
    const TextLayout& Layout() const;

    void Draw(Painter& painter) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Cache;

    /// As the text would stand alone.
    const TextLayout& OwnLayout() const;
    /// The size that the group fits at, or 0 for a text in none.
    float GroupSize() const;

    std::string text;
    std::string key;
    mutable std::unique_ptr<Cache> cache;
};

/// Keeps the fit groups of the labels under it apart from those elsewhere: each screen and dialog is one.
class FitScope : public Component {};

}  // namespace vq
