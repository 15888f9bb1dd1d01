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

private:
    struct Cache;

    std::string text;
    std::string key;
    mutable std::unique_ptr<Cache> cache;
};

}  // namespace vq
