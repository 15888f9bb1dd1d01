#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/core/Color.h"

namespace vq {

/// Colours by slot name. A slot `main` also gives `main_s` (shadow), `main_l` (highlight), `main_d` (dark) and
/// `main_p` (pale), unless the palette sets those itself.
using Palette = std::map<std::string, Color, std::less<>>;

/// Replaces every `{slot}` of an SVG text. Throws a `ContentError` for a slot that the palette lacks.
std::string FillPalette(std::string_view svg, const Palette& palette);

/// The palettes of content/palettes, and those that code adds. Reached as `Shared<Palettes>()`.
class Palettes {
public:
    Palettes();

    void Register(std::string name, Palette palette);
    const Palette* Find(std::string_view name) const;

private:
    void Load(const std::string& path);

    std::map<std::string, Palette, std::less<>> palettes;
};

}  // namespace vq
