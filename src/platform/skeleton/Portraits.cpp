/*
 * Draws figures as SVG text by wrapping each piece's art in a group with its own matrix.
 * `PortraitSvg` poses a skin, lets its trailing bones settle, chooses the view and puts the groups
 * from `FigureSvg` inside it. `AddPortraitSources` hooks that up to picture names, so a portrait
 * is made when its picture is requested. Figures have y up and SVG has y down, so heights change
 * sign on the way out.
 */
#include "platform/skeleton/Portraits.h"

#include <fmt/format.h>

#include "platform/core/Shared.h"
#include "platform/core/Strings.h"
#include "platform/render/Pictures.h"
#include "platform/resources/Content.h"
#include "platform/skeleton/FollowThrough.h"

namespace vq {
namespace {

struct PlacedPiece {
    std::string svg;
    Affine frame;
};

std::vector<PlacedPiece> PlacePieces(const Rig& rig, const Skin& skin, const Figure& figure,
                                     const std::vector<std::string>& parts) {
    std::vector<PlacedPiece> pieces;
    // SVG paints later elements on top, so the order of the slots must be kept.
    for (const Rig::Slot& slot : rig.slots) {
        const std::string picture = rig.Picture(skin, slot, figure.Variant(slot));
        if (picture.empty() || (!parts.empty() && std::ranges::count(parts, slot.part) == 0)) continue;
        pieces.push_back({Shared<Content>().Read("art/" + picture + ".svg"), figure.PieceFrame(slot)});
    }
    return pieces;
}

/// What is inside a piece's root element, with its gradients renamed so that they meet no other piece's.
std::string Shapes(const std::string& svg, int serial) {
    // Searching from the root tag skips a prolog, whose own ">" would otherwise be found first.
    const auto first = svg.find('>', svg.find("<svg")) + 1;
    const std::string shapes = svg.substr(first, svg.rfind("</svg>") - first);
    const std::string prefix = fmt::format("p{}_", serial);
    // Piece 3 turns the id "glow" into "p3_glow", and url(#glow) into url(#p3_glow). References of
    // other forms keep their old name.
    return ReplaceAll(ReplaceAll(shapes, " id=\"", " id=\"" + prefix), "url(#", "url(#" + prefix);
}

/// A view of the same shape, and no smaller, around all the pieces.
Rect Grown(Rect view, const std::vector<PlacedPiece>& pieces) {
    // Starts as a point at the view's centre, so with no pieces the view stays as it was.
    Rect all{view.Centre(), view.Centre()};
    for (const PlacedPiece& piece : pieces) all = Enclosing(all, Picture(piece.svg).Bounds(), piece.frame);
    // A 100 by 200 view around pieces of 150 by 220 grows by 1.5, to 150 by 300.
    const float growth = std::max({1.0f, all.Size().x / view.Size().x, all.Size().y / view.Size().y});
    return Rect::Around(all.Centre(), view.Size() * growth);
}

}  // namespace

std::string FigureSvg(const Rig& rig, const Skin& skin, const Figure& figure, const std::vector<std::string>& parts) {
    std::string groups;
    int serial = 0;
    for (const auto& [svg, m] : PlacePieces(rig, skin, figure, parts)) {
        // Both the art and the figure are flipped, so only the terms that mix x with y, and the
        // vertical offset, change sign.
        groups += fmt::format("<g transform=\"matrix({:.4f} {:.4f} {:.4f} {:.4f} {:.2f} {:.2f})\">{}</g>\n", m.x.x,
                              -m.x.y, -m.y.x, m.y.y, m.origin.x, -m.origin.y, Shapes(svg, serial++));
    }
    return FillPalette(groups, skin.palette);
}

std::string PortraitSvg(std::string_view kind, std::string_view skinName) {
    const Rig& rig = LoadRig();
    if (!rig.portraits.contains(kind) || !rig.FindSkin(skinName)) return {};
    const Rig::Portrait& portrait = rig.portraits.find(kind)->second;

    // Giants and imps fill the frame alike.
    Skin skin = *rig.FindSkin(skinName);
    // Changed on a copy, as the rig's own skin is shared. The figure points at this copy.
    skin.size = 1;
    const Pose& pose = rig.poses.at(portrait.pose);
    Figure figure(rig, skin, pose);
    // A fresh `FollowThrough` has no earlier time and goes straight to rest, so the fixed time 0
    // gives the same portrait at each call.
    figure.Trail(FollowThrough().Follow(rig, pose, figure, 0));

    const Vec2 size = portrait.size;
    Rect view = Rect::Around(figure.Joint(portrait.bone) + portrait.centre, size);
    if (portrait.grows) view = Grown(view, PlacePieces(rig, skin, figure, portrait.parts));
    // The view's top left corner moves to 0, 0 before scaling. A view grown by 1.5 is drawn at
    // 0.6667, so the picture's size stays the same.
    return fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" viewBox=\"0 0 {0} {1}\">\n"
        "<g transform=\"scale({2:.4f}) translate({3:.2f} {4:.2f})\">\n{5}</g></svg>\n",
        size.x, size.y, size.x / view.Size().x, -view.min.x, view.max.y, FigureSvg(rig, skin, figure, portrait.parts));
}

void AddPortraitSources(Pictures& pictures) {
    for (const std::string kind : {"portrait", "face", "head", "figure"}) {
        // The kind is captured by value because the loop variable ends with its round.
        pictures.AddSource(kind + "/", [kind](std::string_view skin) { return PortraitSvg(kind, skin); });
    }
}

}  // namespace vq
