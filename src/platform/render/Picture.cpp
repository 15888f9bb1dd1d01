/*
 * Reads from an SVG's root element what drawing needs to know: its size, pivot, borders and raster
 * hints. The constructor checks the text and throws a `ContentError` if it cannot be used; `SvgAt`
 * then gives copies of the text that render a band of rows at a chosen size.
 */
#include "platform/render/Picture.h"

#include "platform/core/Strings.h"
#include "platform/resources/Content.h"

namespace vq {
namespace {

std::string_view Attribute(std::string_view element, std::string_view name) {
    // Starts at 1 so that there is a character before the match to look at. It must be whitespace,
    // which keeps `width` from matching inside `stroke-width`.
    for (auto at = element.find(name, 1); at != element.npos; at = element.find(name, at + 1)) {
        const std::string_view rest = element.substr(at + name.size());
        if (kWhitespace.find(element[at - 1]) == kWhitespace.npos || rest.size() < 2 || rest[0] != '=') continue;
        // `rest[1]` is the opening quote, single or double, and the value runs to the next one
        // like it: ="24" gives 24.
        return rest.substr(2, rest.find(rest[1], 2) - 2);
    }
    return {};
}

/// Exactly `count` numbers, or none when the attribute is absent.
std::vector<float> Numbers(std::string_view element, std::string_view name, int count) {
    std::vector<float> numbers;
    const auto words = Split(Attribute(element, name), " ,");
    for (const std::string_view word : words) {
        // A word that is no number is left out, so the count below rejects the attribute.
        if (const auto number = ParseNumber<float>(word)) numbers.push_back(*number);
    }
    if (!words.empty() && Count(numbers) != count) throw ContentError(fmt::format("{} needs {} numbers", name, count));
    return numbers;
}

Rect ViewBox(std::string_view root) {
    if (const auto box = Numbers(root, "viewBox", 4); !box.empty()) {
        return {{box[0], box[1]}, {box[0] + box[2], box[1] + box[3]}};
    }
    const auto width = Numbers(root, "width", 1);
    const auto height = Numbers(root, "height", 1);
    // The empty rectangle makes the constructor report a picture without a size.
    return width.empty() || height.empty() ? Rect{} : Rect{{}, {width[0], height[0]}};
}

}  // namespace

Picture::Picture(std::string text) : svg(std::move(text)) {
    const auto rootStart = svg.find("<svg");
    // A missing root start is `npos`, from which this search finds nothing either, so one check
    // covers both.
    rootEnd = svg.find('>', rootStart);
    if (rootEnd == svg.npos) throw ContentError("is not an SVG picture");
    const std::string_view root = std::string_view(svg).substr(rootStart, rootEnd - rootStart);

    const Rect box = ViewBox(root);
    origin = box.min;
    size = box.Size();
    if (!(size.x > 0 && size.y > 0)) throw ContentError("has no size");
    // SDL_image's loader reads uninitialised memory for a dash that is offset, at any size but the picture's own, and
    // draws stray wedges out of it that differ from run to run.
    if (svg.find("stroke-dashoffset") != svg.npos) {
        throw ContentError("offsets a dash, which is drawn wrongly: draw the dashes as arcs or lines of their own");
    }
    // A negative origin puts the pivot at the picture's own zero, with y turned upwards: the view
    // box "-10 -40 20 50" gives bounds from (-10, -10) to (10, 40). Any other picture is centred
    // on its pivot.
    const bool pivoted = origin.x < 0 || origin.y < 0;
    bounds = pivoted ? Rect{{box.min.x, -box.max.y}, {box.max.x, -box.min.y}} : Rect::Around({}, size);

    if (const auto slice = Numbers(root, "data-slice", 4); !slice.empty()) {
        borders = {slice[0], slice[1], slice[2], slice[3]};
    }
    soft = Attribute(root, "data-soft") == "true";
    if (const auto scale = Numbers(root, "data-raster", 1); !scale.empty()) fixedScale = scale[0];
}

std::string Picture::SvgAt(int width, int height, int firstRow, int rows) const {
    // Picture units to a pixel row. For a picture 50 high drawn at 100, a row is 0.5, so 10 rows
    // from row 20 show the 5 units that begin 10 below the top.
    const float row = size.y / height;
    const std::string view = fmt::format("{} {} {} {}", origin.x, origin.y + firstRow * row, size.x, rows * row);
    // The loader lets the later of two attributes win.
    return std::string(svg).insert(
        rootEnd, fmt::format(R"( width="{}" height="{}" viewBox="{}" preserveAspectRatio="none")", width, rows, view));
}

}  // namespace vq
