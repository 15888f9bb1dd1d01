#include "platform/skeleton/Portraits.h"

#include <fmt/format.h>

#include "platform/core/Shared.h"
#include "platform/core/Strings.h"
#include "platform/resources/Content.h"
#include "platform/skeleton/FollowThrough.h"

namespace vq {
namespace {

/// What is inside a piece's root element, with its gradients renamed so that they meet no other piece's.
std::string Shapes(const std::string& picture, int serial) {
    const std::string svg = Shared<Content>().Read("art/" + picture + ".svg");
    const auto first = svg.find('>', svg.find("<svg")) + 1;
    const std::string shapes = svg.substr(first, svg.rfind("</svg>") - first);
    const std::string prefix = fmt::format("p{}_", serial);
    return ReplaceAll(ReplaceAll(shapes, " id=\"", " id=\"" + prefix), "url(#", "url(#" + prefix);
}

}  // namespace

std::string FigureSvg(const Rig& rig, const Skin& skin, const Figure& figure, const std::vector<std::string>& parts) {
    std::string svg;
    for (int i = 0; i < Count(rig.slots); ++i) {
        const Rig::Slot& slot = rig.slots[i];
        const std::string picture = rig.Picture(skin, slot, figure.Variant(slot));
        if (picture.empty() || (!parts.empty() && std::ranges::count(parts, slot.part) == 0)) continue;
        const Affine m = figure.PieceFrame(slot);
        svg += fmt::format("<g transform=\"matrix({:.4f} {:.4f} {:.4f} {:.4f} {:.2f} {:.2f})\">{}</g>\n", m.x.x, -m.x.y,
                           -m.y.x, m.y.y, m.origin.x, -m.origin.y, Shapes(picture, i));
    }
    return FillPalette(svg, skin.palette);
}

std::string PortraitSvg(std::string_view path) {
    const Rig& rig = LoadRig();
    const auto slash = path.find('/');
    const auto kind = rig.portraits.find(path.substr(0, slash));
    const Skin* worn = rig.FindSkin(path.substr(slash + 1));
    if (kind == rig.portraits.end() || !worn) return {};

    // Giants and children fill the frame alike.
    Skin skin = *worn;
    skin.size = 1;
    const Rig::Portrait& portrait = kind->second;
    const Pose& pose = rig.poses.at(portrait.pose);
    Figure figure(rig, skin, pose);
    figure.Trail(FollowThrough().Follow(rig, pose, figure, 0));

    const Vec2 size = portrait.view.Size();
    const Vec2 corner = figure.Joint(portrait.bone) + Vec2{portrait.view.min.x, portrait.view.max.y};
    return fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" viewBox=\"0 0 {0} {1}\">\n"
        "<g transform=\"translate({2:.2f} {3:.2f})\">\n{4}</g></svg>\n",
        size.x, size.y, -corner.x, corner.y, FigureSvg(rig, skin, figure, portrait.parts));
}

}  // namespace vq
