/*
 * Turns hero data into what the screens draw: marked-up strings for stats, ranks and levels, and
 * direct changes to the labels and images passed in. Nothing is kept between calls, so callers
 * must call again when a price, a stone count or the hero changes.
 */
#include "heroes/HeroDisplay.h"

#include <fmt/format.h>

#include <cmath>

#include "data/match/GradeArt.h"
#include "data/player/DataManager.h"
#include "data/stats/CharacterInfo.h"
#include "data/tables/HeroDataRecord.h"
#include "heroes/HeroGrowth.h"
#include "platform/core/EnumNames.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"

namespace vq {

namespace {

constexpr Color kTooDear = Color::Hex(0xff4a4a);

// Scales channels from 0..1 to two hex digits each, alpha last: 1 gives FF, and 0.5 gives 127.5,
// rounded to 128, so 80. A channel above 1 could take a third digit and break the colour tag.
std::string HexDigits(Color color) {
    const auto byte = [](float channel) { return std::lround(channel * 255); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

}  // namespace

HeroStats HeroStats::At(const CharacterInfo& info, int level) {
    // The values fill the struct by position, so they must keep the order of its fields: hp,
    // damage, speed.
    return {info.getMaxHP(level), info.totalDamage(level), info.totalMoveSpeed(level)};
}

std::string StatText(int value) {
    return Format("<color=#00e4fe>{0}</color>", value);
}

std::string StatText(int value, int gain) {
    return Format("{0} <color=#75FA59>+{1}</color>", StatText(value), gain);
}

std::string RankText(std::string_view labelKey, ERank grade, Color gradeColor) {
    return Format("<color=#00e4fe>{0}</color> <color=#{1}>{2}</color>", Localize(labelKey), HexDigits(gradeColor),
                  EnumName(grade));
}

std::string LevelText(int level, int cap) {
    return Format("{0} {1}/{2}", Localize("Heroes.Level"), level + 1, cap);
}

void ShowPrice(Text& label, CurrencyType currency, int price) {
    label.SetText(ToText(price));
    label.color = CanAfford(currency, price) ? kWhite : kTooDear;
}

bool ShowStones(const HeroDataRecord& hero, Image& icon, Image& bar, Text& count) {
    const int held = DataManager::I().GetStone(hero.IDStoneRequire());
    const int needed = hero.ValueStoneRequire();
    const bool isEnough = held >= needed;
    icon.sprite = GradeArt::spritesStone(hero.IDStoneRequire());
    // Testing isEnough first caps the bar at 1 and avoids dividing by a need of 0; 3 stones of 12
    // fill 0.25.
    bar.fill = isEnough ? 1 : float(held) / float(needed);
    count.SetText(Format("<color={0}>{1}</color>/{2}", isEnough ? "white" : "red", held, needed));
    return isEnough;
}

void ShowElement(const Refs<Image>& images, const HeroDataRecord& hero) {
    for (const Ref<Image>& image : images) {
        const std::string& path = image->sprite.path;
        // Replaces what follows the first colon: "panel:fire" becomes "panel:water" for a water
        // hero. A path without a colon is kept whole and gets the element appended.
        image->sprite = {path.substr(0, path.find(':')) + ":" + hero.element};
    }
}

}  // namespace vq
