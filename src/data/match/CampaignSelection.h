#pragma once

#include <vector>

#include "data/GameConfig.h"
#include "platform/core/Shared.h"

namespace vq {

/// The chapter and level of the next campaign battle. It is never stored, and is -1/-1 until a screen chooses.
/// `SelectMapView` derives from this; everybody else reads it from here.
class CampaignSelection {
public:
    static int& MapSelected() { return Shared<State>().map; }
    static int& LevelSelected() { return Shared<State>().level; }
    /// The enemy of each of the chapter's levels.
    static std::vector<int>& ListEnemyId() { return Shared<State>().enemies; }

    /// The selected level, counted over all chapters.
    static int TotalLevelSelected() { return LevelSelected() + MapSelected() * kLevelsPerChapter; }

private:
    struct State {
        int map = -1;
        int level = -1;
        std::vector<int> enemies;
    };
};

}  // namespace vq
