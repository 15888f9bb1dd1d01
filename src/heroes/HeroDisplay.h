#pragma once

#include <string>

#include "data/Enums.h"
#include "platform/core/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

/// The pieces that the heroes screen and its dialogs draw alike.
namespace vq {

class CharacterInfo;
class HeroDataRecord;
class Image;
class Text;

/// The numbers that grow with a hero's level.
struct HeroStats {
    static HeroStats At(const CharacterInfo& info, int level);

    int hp;
    int damage;
    int speed;
};

/// Markup for a stat, and for one with what the next step adds to it.
std::string StatText(int value);
std::string StatText(int value, int gain);
/// Markup for "Rank A".
std::string RankText(std::string_view labelKey, ERank grade, Color gradeColor);
/// "Level 3/10"; `level` counts from 0.
std::string LevelText(int level, int cap);

/// A price, in red when the player cannot pay it.
void ShowPrice(Text& label, CurrencyType currency, int price);
/// The soul stones held against those of a hero's next rank-up. Answers whether there are enough.
bool ShowStones(const HeroDataRecord& hero, Image& icon, Image& bar, Text& count);
/// Gives pictures the palette of a hero's element.
void ShowElement(const Refs<Image>& images, const HeroDataRecord& hero);

}  // namespace vq
