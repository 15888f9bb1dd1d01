/*
 * Turns a name into a parsed `Picture` and keeps it for later calls. `Load` splits the name, has
 * `ReadSvg` fetch the text from a file or a registered source, fills in the palette and stores the
 * result, while `Find` gives null where `Load` throws. The plain pointers in `found` rest on the
 * shared ones in `loaded`, which nothing here erases.
 */
#include "platform/render/Pictures.h"

#include "platform/core/Log.h"
#include "platform/core/Shared.h"
#include "platform/render/Palettes.h"
#include "platform/resources/Content.h"

namespace vq {
namespace {

std::string Coloured(std::string_view svg, std::string_view paletteName) {
    if (paletteName.empty()) return FillPalette(svg, {});
    const Palette* palette = Shared<Palettes>().Find(paletteName);
    if (!palette) throw ContentError(fmt::format("there is no palette \"{}\"", paletteName));
    return FillPalette(svg, *palette);
}

}  // namespace

std::shared_ptr<const Picture> Pictures::Load(std::string_view name) {
    if (const auto known = loaded.find(name); known != loaded.end()) return known->second;

    const std::string_view path = name.substr(0, name.find(':'));
    // "ui/button:primary" splits into "ui/button" and "primary". Without a colon the path is the
    // whole name, and the `min` keeps the start within it, so the palette is empty.
    const std::string_view palette = name.substr(std::min(path.size() + 1, name.size()));
    try {
        auto picture = std::make_shared<const Picture>(Coloured(ReadSvg(path), palette));
        return loaded[std::string(name)] = std::move(picture);
    } catch (const ContentError& error) {
        throw ContentError(fmt::format("picture \"{}\": {}", name, error.what()));
    }
}

const Picture* Pictures::Find(const std::string& name) {
    if (const auto known = found.find(name); known != found.end()) return known->second;
    const Picture* picture = nullptr;
    Guarded([&] { picture = Load(name).get(); });
    // A failure is kept as null too, so a bad name is neither loaded nor logged again.
    return found[name] = picture;
}

void Pictures::AddSource(std::string prefix, Source source) {
    sources.insert_or_assign(std::move(prefix), std::move(source));
}

void Pictures::Prewarm(std::string_view name, float scale) {
    wishes[std::string(name)] = scale;
}

std::string Pictures::ReadSvg(std::string_view path) const {
    const std::string file = fmt::format("art/{}.svg", path);
    if (Shared<Content>().Find(file)) return Shared<Content>().Read(file);
    for (const auto& [prefix, source] : sources) {
        if (!path.starts_with(prefix)) continue;
        // An empty answer passes the path on to the next source whose prefix fits, in the order of
        // the prefixes.
        if (std::string svg = source(path.substr(prefix.size())); !svg.empty()) return svg;
    }
    throw ContentError(fmt::format("there is no {}", file));
}

}  // namespace vq
