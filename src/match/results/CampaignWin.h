#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/GameConfig.h"

namespace vq {

/// A level of the campaign: a chapter, and a level within it.
struct CampaignPlace {
    int map = 0;
    int level = 0;

    /// The level of the next battle; the first one until a screen has chosen.
    static CampaignPlace Selected();
    void Select() const;

    /// As the player reads it: "3-5".
    std::string Number() const;
    /// Counted over all chapters, as analytics report it.
    std::string TotalText() const;
    /// Whether another chapter begins after this level.
    bool EndsChapter() const;
    /// The campaign's very last level is followed by itself.
    CampaignPlace Next() const;

    bool operator==(const CampaignPlace&) const = default;
};

/// Opens a level on a track, and moves the track's furthest level there if that is a step forward.
void ReachLevel(CampaignPlace place, int dif);

/// The level that a win opens and reaches. Hard chapters are opened by the chapter screen, not by a win.
CampaignPlace NextPlace(CampaignPlace won, int dif);

class DealtCards;
using StarFlags = std::array<bool, kStarsPerLevel>;

/// What a win put on the star bar.
struct StarsOnBar {
    StarFlags isNew{};  ///< Earned in this win and not before on the level.
    int before = 0;     ///< On the bar before the win.
    /// Owed by the win's new stars, in the order in which they filled the bar.
    std::vector<std::shared_ptr<DealtCards>> bundles;

    bool IsAnyNew() const;
};

/// The star bar's side of a win: the stars earned that the level did not hold yet are stored, and go onto the bar one
/// at a time; each time it fills, a bundle is dealt and owed and the bar starts again. A win with no new star leaves
/// the bar alone. The lesson's stars fill the bar but are not stored, so the first real win of its level earns them
/// again. It counts what the win has owed already, so the win owes its prize first.
StarsOnBar PutStarsOnBar(CampaignPlace won, int dif, const StarFlags& earned, bool isLesson = false);

/// Deals and owes a star bundle. It grows with the furthest chapter, so the win reaches its next level first.
std::shared_ptr<DealtCards> DealStarBundle();

}  // namespace vq
