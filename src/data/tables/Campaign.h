#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "data/GameConfig.h"
#include "platform/render/Sprite.h"

namespace vq {

template <class T>
class Schema;

/// Who is met in one chapter, by rows of the enemy table.
struct Chapter {
    static void describe(Schema<Chapter>& schema);

    std::string name;  ///< A localization key.
    std::array<int, kLevelsPerChapter> enemyIds{};
    std::array<int, 3> bossTeam{};  ///< The chapter's 3v3 fight.
    std::map<int, Sprite> icons;    ///< By enemy row: a picture for its level nodes in place of its face.
};

/// The campaign's chapters in order, from DataTable/Campaign.
const std::vector<Chapter>& Chapters();

}  // namespace vq
