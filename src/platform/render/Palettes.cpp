/*
 * Loads named palettes from JSON and writes their colours into SVG text in place of its slots.
 * `FillPalette` takes each slot's colour from `Resolve`, which uses the palette's own entry or
 * derives a shade from the base slot. Unreadable files and unknown slots end in a `ContentError`.
 */
#include "platform/render/Palettes.h"

#include <nlohmann/json.hpp>

#include "platform/core/Math.h"
#include "platform/core/Shared.h"
#include "platform/resources/Content.h"

namespace vq {
namespace {

constexpr Color kShadow{0.68f, 0.60f, 0.78f};
constexpr Color kSoftShadow{0.82f, 0.68f, 0.74f};
constexpr Color kDark{0.6f, 0.5f, 0.66f};
constexpr Color kLight = Color::Hex(0xfffbe8);

std::optional<Color> Resolve(std::string_view slot, const Palette& palette) {
    // An exact entry comes first, so a palette can set its own shade.
    if (const auto found = palette.find(slot); found != palette.end()) return found->second;
    // Split at the last underscore: `hair_back_s` is the shadow of `hair_back`. Without an
    // underscore the name is the whole slot, which was just looked up in vain.
    const std::string_view name = slot.substr(0, slot.rfind('_'));
    const auto base = palette.find(name);
    if (base == palette.end()) return std::nullopt;

    const std::string_view suffix = slot.substr(name.size());
    if (suffix == "_s") return base->second * (name == "skin" || name == "glow" ? kSoftShadow : kShadow);
    if (suffix == "_d") return base->second * kDark;
    if (suffix == "_l") return Lerp(base->second, kLight, 0.45f);
    if (suffix == "_p") return Lerp(base->second, kLight, 0.22f);
    return std::nullopt;
}

std::string ToHex(Color color) {
    // Clamped first, as a channel out of range would not fit two digits. The shadow of pure white
    // comes out as #ad99c7; alpha is dropped.
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b));
}

Palette ReadPalette(const nlohmann::json& slots) {
    Palette palette;
    for (const auto& [slot, text] : slots.items()) {
        const auto color = Color::Parse(text.get<std::string>());
        if (!color) throw ContentError(fmt::format("{} is not a colour", text.dump()));
        palette[slot] = *color;
    }
    return palette;
}

}  // namespace

std::string FillPalette(std::string_view svg, const Palette& palette) {
    std::string filled;
    filled.reserve(svg.size());
    // `svg` shrinks to what follows the last slot. Any opening brace begins a slot, so a style
    // sheet's braces would be taken for one too; a brace that is never closed is copied as it
    // stands.
    for (auto open = svg.find('{'); open != svg.npos; open = svg.find('{')) {
        const auto close = svg.find('}', open);
        if (close == svg.npos) break;
        const std::string_view slot = svg.substr(open + 1, close - open - 1);
        const auto color = Resolve(slot, palette);
        if (!color) throw ContentError(fmt::format("needs a palette with the colour {{{}}}", slot));
        filled.append(svg.substr(0, open)).append(ToHex(*color));
        svg.remove_prefix(close + 1);
    }
    return filled.append(svg);
}

Palettes::Palettes() {
    for (const std::string& path : Shared<Content>().List("palettes", ".json")) Load(path);
}

void Palettes::Register(std::string name, Palette palette) {
    // Replaces a palette of the same name whole, without merging slots. Pointers from `Find` stay
    // valid but then see the new colours.
    palettes.insert_or_assign(std::move(name), std::move(palette));
}

const Palette* Palettes::Find(std::string_view name) const {
    const auto found = palettes.find(name);
    return found == palettes.end() ? nullptr : &found->second;
}

void Palettes::Load(const std::string& path) {
    try {
        const auto file = nlohmann::json::parse(Shared<Content>().Read(path));
        for (const auto& [name, slots] : file.items()) Register(name, ReadPalette(slots));
    } catch (const std::exception& error) {
        // Also catches JSON errors, such as a slot whose value is not a string, so that each
        // failure names its file.
        throw ContentError(fmt::format("{}: {}", path, error.what()));
    }
}

}  // namespace vq
