/*
 * Fills the debug console with cheats, battle shortcuts and overrides for draws. Awake registers
 * the entries, whose handlers change this component's fields or the shared Battle and Outcomes.
 * Game code passes its draws through FreeSpinOffered and FreeSpinSegment, which give them back
 * unchanged unless an override is set.
 */
#include "shell/SROptions.h"

#include "data/player/DataManager.h"
#include "data/tables/ConfigDataManager.h"
#include "data/time/CurrentUser.h"
#include "data/time/ProfileAssistant.h"
#include "platform/console/DebugOptions.h"
#include "platform/scene/Schema.h"
#include "platform/storage/Preferences.h"
#include "shell/common/Reward.h"

namespace vq {
namespace {

constexpr int kCheatCurrency = 99999999;
constexpr int kCheatItems = 99999;

}  // namespace

VQ_COMPONENT(SROptions);

void SROptions::ClearData() {
    ProfileAssistant::ClearData();
    CurrentUser::main().Save();
    // Comes last, so preferences written by the two calls before it are deleted too.
    Prefs().DeleteAll();
    LogDebug("Clear Data");
}

void SROptions::CheatCoin() {
    const std::string source = "cheat";
    for (CurrencyType kind : {CurrencyType::ZENIE, CurrencyType::GEM, CurrencyType::TICKET_SPIN})
        Reward{kind, kCheatCurrency}.Grant(source);
    for (int hero = 0; hero < Count(ConfigDataManager::configHeroData().records); ++hero)
        Reward::Fragments(hero, kCheatItems).Grant(source);
    for (int kind = 0; kind < Reward::kStoneKinds; ++kind) Reward::Stones(kind, kCheatItems).Grant(source);
    // Saved once, after all the grants, not once for each.
    DataManager::I().SaveGameData();
    LogDebug("CheatCoin");
}

bool SROptions::FreeSpinOffered(bool drawn) {
    const int set = Shared<Outcomes>().freeSpinOffer;
    // Negative keeps the draw, 0 refuses the offer and any other number makes it.
    return set < 0 ? drawn : set != 0;
}

int SROptions::FreeSpinSegment(int drawn, int segments) {
    const int set = Shared<Outcomes>().freeSpinPrize;
    // With 8 segments, 0 to 7 replace the draw, while -1 or 8 leaves it as it was.
    return set >= 0 && set < segments ? set : drawn;
}

void SROptions::Awake() {
    DebugOptions& options = Shared<DebugOptions>();
    options.AddNumber("Cheat", "UnlockToLevel", UnlockToLevel,
                      {this, [this](int level) { LogDebug("value_{}", UnlockToLevel = level); }});
    options.AddNumber("Cheat", "TowerIdCard", TowerIdCard, {this, [this](int card) { TowerIdCard = card; }});
    options.AddButton("Cheat", "ClearData", {this, &SROptions::ClearData});
    options.AddButton("Cheat", "CheatCoin", {this, &SROptions::CheatCoin});
    // The action is looked up at the press, not here, so a battle that begins after Awake is
    // reached as well.
    options.AddButton("In game", "LoseGame", {this, [] { Shared<Battle>().killPlayer(); }});
    options.AddButton("In game", "WinGame", {this, [] { Shared<Battle>().killEnemy(); }});
    Outcomes& outcomes = Shared<Outcomes>();
    // The reference only supplies the number shown; the setters fetch Outcomes anew and hold no
    // reference to it.
    options.AddNumber("Draws", "FreeSpinOffer", outcomes.freeSpinOffer,
                      {this, [](int offer) { Shared<Outcomes>().freeSpinOffer = offer; }});
    options.AddNumber("Draws", "FreeSpinPrize", outcomes.freeSpinPrize,
                      {this, [](int segment) { Shared<Outcomes>().freeSpinPrize = segment; }});
}

}  // namespace vq
