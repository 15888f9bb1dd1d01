// The choices of `GameManager` that are stored: the heroes fielded and the campaign track.

#include "data/match/GameManager.h"
#include "data/tables/ConfigDataManager.h"
#include "platform/storage/Preferences.h"

namespace vq {

namespace {

constexpr int kEmptySlot = -1;

// One stored hero choice. The value is checked when it is read, not when it is written.
struct StoredHero {
    const char* key;
    int byDefault;
    bool mayBeEmpty;

    int Get() const {
        const int hero = Prefs().GetInt(key, byDefault);
        const bool valid = InRange(hero, ConfigDataManager::configHeroData().records);
        // An index outside the hero table falls back to the default, and so does -1 where the slot
        // may not be empty. A stored -1 thus reads as -1 for kPlayer2 but as 0 for kLastInStory.
        // The stored value itself is left as it is.
        return valid || (mayBeEmpty && hero == kEmptySlot) ? hero : byDefault;
    }
    void Set(int hero) const { Prefs().SetInt(key, hero); }
};

// The first slot starts with hero 0 but may be emptied later, while the second and third start
// empty. The two remembered heroes below must always name a real hero.
constexpr StoredHero kPlayer{"player.current", 0, true};
constexpr StoredHero kPlayer2{"player.current2", kEmptySlot, true};
constexpr StoredHero kPlayer3{"player.current3", kEmptySlot, true};
constexpr StoredHero kLastInStory{"story.player.current", 0, false};
constexpr StoredHero kLastIn3vs3{"3vs3.player.current", 0, false};
constexpr const char* kTrackKey = "dif.current";

}  // namespace

int GameManager::player() const {
    return kPlayer.Get();
}

void GameManager::SetPlayer(int hero) {
    kPlayer.Set(hero);
}

int GameManager::player2() const {
    return kPlayer2.Get();
}

void GameManager::SetPlayer2(int hero) {
    kPlayer2.Set(hero);
}

int GameManager::player3() const {
    return kPlayer3.Get();
}

void GameManager::SetPlayer3(int hero) {
    kPlayer3.Set(hero);
}

int GameManager::cachePlayerStory() const {
    return kLastInStory.Get();
}

void GameManager::SetCachePlayerStory(int hero) {
    kLastInStory.Set(hero);
}

int GameManager::cachePlayer3vs3() const {
    return kLastIn3vs3.Get();
}

void GameManager::SetCachePlayer3vs3(int hero) {
    kLastIn3vs3.Set(hero);
}

// The track is handed back as stored, without the range check that heroes get.
int GameManager::dif() const {
    return Prefs().GetInt(kTrackKey);
}

void GameManager::SetDif(int track) {
    Prefs().SetInt(kTrackKey, track);
}

}  // namespace vq
