/*
 * Converts between the player data of the running game and a squad that can be kept and installed
 * in another game. Power, the measure that careers are ranked by, multiplies health by damage
 * after growth and relates it to hero 0 without growth.
 */
#include "tools/balance/Squad.h"

#include "data/match/GameManager.h"
#include "data/player/DataManager.h"
#include "data/stats/CharacterInfo.h"
#include "data/tables/ConfigDataManager.h"

namespace vq {
namespace {

float BasePower(int hero) {
    const CharacterInfo stats = CharacterInfo::OfHero(hero);
    return float(stats.maxHP) * stats.dameScale;
}

float PowerOf(int hero) {
    constexpr int kSampleDamage = 1000;
    const CharacterInfo stats = CharacterInfo::OfHero(hero);
    const int level = ConfigDataManager::Hero(hero).getLevel();
    // Growth is read off a sample hit: if 1000 becomes 1250, it is 1.25.
    const float growth = float(HitData{.dame = kSampleDamage}.getDamage(level, hero)) / kSampleDamage;
    return float(stats.getMaxHP(level)) * stats.dameScale * growth / BasePower(0);
}

}  // namespace

Squad Squad::OfPlayer() {
    const int id = GameManager::I().player();
    const HeroDataRecord& hero = ConfigDataManager::Hero(id);
    return {{{id, hero.getLevel(), hero.getRank_Upped()}}, DataManager::I().talentData, PowerOf(id)};
}

Squad Squad::FullyGrown() {
    Squad squad;
    for (const HeroDataRecord& hero : ConfigDataManager::configHeroData().records) {
        // The id is the number of heroes added so far, so the records must be in the order of
        // their ids.
        squad.heroes.push_back({Count(squad.heroes), hero.MaxLevel, hero.getMaxRank_Upped()});
    }
    // The order decides who fights, since Install takes the first three places. Equals keep the
    // order of the table.
    std::ranges::stable_sort(squad.heroes, std::greater{}, [](const GrownHero& hero) { return BasePower(hero.id); });
    for (const ConfigTalentDataNode& talent : ConfigDataManager::configTalentData().talentDatas) {
        // Levels index the values, so 5 values give a top level of 4.
        squad.talents.talents.at(int(talent.talent)).level = Count(talent.values) - 1;
    }
    return squad;
}

void Squad::Install() const {
    for (const GrownHero& grown : heroes) {
        const HeroDataRecord& hero = ConfigDataManager::Hero(grown.id);
        hero.setUnlocked();
        // Ranks and levels are added to what the hero already has, so the player must be new for
        // the result to match the squad.
        for (int i = 0; i < grown.rankUps; ++i) hero.OnUpRank();
        for (int i = 0; i < grown.level; ++i) hero.AddLevel();
    }
    // Places that the squad does not fill become -1, so a squad of one hero sets only the first
    // player.
    const auto member = [this](int place) { return InRange(place, heroes) ? heroes[place].id : -1; };
    GameManager::I().SetPlayer(member(0));
    GameManager::I().SetPlayer2(member(1));
    GameManager::I().SetPlayer3(member(2));
    DataManager::I().talentData = talents;
}

std::string Squad::Describe() const {
    // Throws for a squad without heroes. The level is stored from 0, so 11 is shown as 12.
    const GrownHero& leader = heroes.at(0);
    return fmt::format("{} {} +{}", ConfigDataManager::Hero(leader.id).name, leader.level + 1, leader.rankUps);
}

}  // namespace vq
