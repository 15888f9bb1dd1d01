#pragma once

#include <string>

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

}  // namespace vq
