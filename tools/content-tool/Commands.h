// The content tool's commands. Each reads the game's content and answers with the files that it would change.
#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

namespace vq::tool {

using Arguments = std::span<const std::string>;

struct Outcome {
    std::string report;
    std::map<std::string, std::string> files;  ///< The new texts, by content path.
};

/// Works out each grade's damage in a sheet of heroes' numbers from its first row's.
Outcome SetBaseHits(Arguments sheet);
/// Writes a sheet's health and damage into the stat asset of each hero, by the hero's first grade.
Outcome SetHeroData(Arguments sheet);
/// Copies the first stat asset's health and damage into the others.
Outcome SetEnemyData(Arguments assets);
/// Gives each level whose enemy's row is within the list of pictures that row's picture.
Outcome SetIconLevel(Arguments pictures);
Outcome NameEnemies(Arguments);
Outcome NameTalents(Arguments);
/// The entries of a pool of all the templates in a folder.
Outcome ListPoolEntries(Arguments folder);
/// Puts the nodes of the second level map where the first has them.
Outcome CopyLevelLayout(Arguments maps);
Outcome FindAnimation(Arguments animation);

}  // namespace vq::tool
