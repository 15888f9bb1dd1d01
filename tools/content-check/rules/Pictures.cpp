#include <pugixml.hpp>

#include "platform/core/Shared.h"
#include "platform/render/Palettes.h"
#include "platform/render/Picture.h"
#include "platform/render/backend/Raster.h"
#include "platform/resources/Content.h"
#include "tools/content-check/Rule.h"

namespace vq {
namespace {

constexpr int kProofPixels = 96;

/// The loader skips these without a word, so the picture would look different in the game and in an editor.
constexpr std::string_view kUnsupported[] = {"<text", "<filter", "<clipPath", "<mask",
                                             "<use",  "<style",  "<image",    "<pattern"};

/// A colour for each slot of the picture. Whether a real palette fits is checked where the two are named together.
Palette StandInPalette(std::string_view svg) {
    Palette palette;
    for (size_t at = svg.find('{'); at != svg.npos; at = svg.find('{', at + 1)) {
        palette.emplace(svg.substr(at + 1, svg.find('}', at) - at - 1), kWhite);
    }
    return palette;
}

void CheckPicture(Findings& findings, const std::string& file) {
    const std::string svg = Shared<Content>().Read(file);
    for (const std::string_view element : kUnsupported) {
        const size_t at = svg.find(element);
        if (at != svg.npos) findings.Add(Place(file, svg, at), "{}> cannot be drawn", element);
    }
    if (const auto parsed = pugi::xml_document().load_string(svg.c_str()); !parsed) {
        return findings.Add(Place(file, svg, parsed.offset), "{}", parsed.description());
    }
    const Picture picture(FillPalette(svg, StandInPalette(svg)));
    if (findings.full && Rasterise(picture, kProofPixels, kProofPixels, false).patches.empty()) {
        findings.Add(file, "draws nothing");
    }
}

}  // namespace

CONTENT_RULE(PalettesLoad) {
    Shared<Palettes>();
}

CONTENT_RULE(PicturesDraw) {
    for (const std::string& file : Shared<Content>().List("art", ".svg")) {
        findings.Try(file, [&] { CheckPicture(findings, file); });
    }
}

}  // namespace vq
