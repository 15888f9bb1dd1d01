// Long random play, and what must hold whatever a player has done.
#include <malloc.h>

#include "data/player/DataManager.h"
#include "data/tables/ConfigDataManager.h"
#include "data/time/CurrentUser.h"
#include "platform/core/Random.h"
#include "platform/scene/World.h"
#include "shell/SceneIndex.h"
#include "tools/playtest/PlayJson.h"
#include "tools/playtest/Registry.h"

#if defined(__SANITIZE_ADDRESS__)
// From the address checker's run-time library, whose headers are not always installed.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace vq {
namespace {

// Twenty minutes, counted on Time().realNow.
constexpr double kSecondsToFindTheMenu = 1200;

// Everything that `audit` watches, under the name its message will use. A new currency is covered
// only once it is added here.
std::map<std::string, int> Balances() {
    const DataManager& data = DataManager::I();
    std::map<std::string, int> balances{
        {"coins", data.zeni()},
        {"gems", data.diamond()},
        {"common keys", data.commonkey()},
        {"epic keys", data.epickey()},
        {"spin tickets", data.ticket_spin()},
        {"free revivals", data.saveData.freeRevival},
        {"tournament tickets", data.TournamentTicket()},
        {"boss tickets", data.BossModeTicket()},
        {"energy", CurrentUser::main().lifeSystem.LifeCurrent()},
    };
    for (int kind = 0; kind < kStoneKinds; ++kind) balances[fmt::format("stones {}", kind)] = data.GetStone(kind);
    for (int hero = 0; hero < Count(ConfigDataManager::configHeroData().records); ++hero) {
        balances[fmt::format("fragments {}", hero)] = data.GetFragment(hero);
    }
    return balances;
}

// The view alone is not enough, since a dialog may lie over the menu.
bool IsAtTheMenu(Playtest& game) {
    return game.State("/scene") == SceneIndex::MainScene && game.State("/view") == "MenuView" &&
           game.State("/dialogs").empty();
}

/// As a lost player would: fights are fought, and everything else gets the back key or a guess.
void FindTheMenu(Playtest& game) {
    const double end = Time().realNow + kSecondsToFindTheMenu;
    game.Run("autoplay on");
    while (!IsAtTheMenu(game)) {
        if (Time().realNow > end) FailCommand("found no way back to the main menu");
        // Only a fight that is under way, with time running, is left to the bot. Outside a fight
        // the field is not false either, so the back key is pressed there, as it is after a fight
        // and while time stands still.
        if (game.State("/fight/ended") != false || Time().scale == 0) game.Run("back");
        // Reading the state on every tenth step keeps the wait cheap. If the menu has not come up
        // by the limit, a short burst of random touches may get past whatever is in the way.
        if (!game.StepUntil([&] { return Time().step % 10 == 0 && IsAtTheMenu(game); }, 1.5f)) game.Run("monkey 0.1");
    }
    // Autoplay ends up off, whatever it was before. The soak chooses it anew for each spell.
    game.Run("autoplay off");
}

}  // namespace

PLAYTEST_FIELD(memory) {
#if defined(__SANITIZE_ADDRESS__)
    // The checked build has an allocator of its own, which the C library knows nothing of.
    const size_t heap = __sanitizer_get_current_allocated_bytes();
#else
    // The bytes handed out by malloc and not yet freed, not all that the process holds.
    const size_t heap = mallinfo2().uordblks;
#endif
    return {{"objects", Shared<World>().ObjectCount()}, {"heap", heap}};
}

// What a draw of which hero or which stone leaves alike.
PLAYTEST_FIELD(holdings) {
    const DataManager& data = DataManager::I();
    int fragments = 0;
    for (int hero = 0; hero < Count(ConfigDataManager::configHeroData().records); ++hero) {
        fragments += data.GetFragment(hero);
    }
    int stones = 0;
    for (int kind = 0; kind < kStoneKinds; ++kind) stones += data.GetStone(kind);
    return {{"fragments", fragments}, {"stones", stones}};
}

PLAYTEST_COMMAND(audit, "audit") {
    game.RequireStarted();
    // Zero passes. The check stops at the first balance below it, in order of name.
    for (const auto& [name, amount] : Balances()) {
        if (amount < 0) FailCommand("the balance of {} is {}", name, amount);
    }
}

PLAYTEST_COMMAND(escape, "escape") {
    game.RequireStarted();
    FindTheMenu(game);
}

PLAYTEST_COMMAND(soak, "soak MINUTES") {
    game.RequireStarted();
    // Seeded from the options, so the same seed draws the same spells and rolls.
    RandomSource luck(game.options.seed);
    int kills = 0;
    // The argument is in minutes, hence the 60. A spell is not cut to the time left: with 10
    // seconds to go, one of 60 is still played in full.
    for (float left = arguments.Seconds() * 60; left > 0;) {
        const float spell = luck.Range(1.0f, 90.0f);
        left -= spell;
        game.Run(luck.Range(0, 2) ? "autoplay on" : "autoplay off");
        game.Run(fmt::format("monkey {}", spell));
        game.Run("audit");

        const int roll = luck.Range(0, 4);
        if (roll == 0) {
            // The first factor can be 0, so some restarts follow at once and others come hours
            // later.
            game.Run(fmt::format("restart killed +{}", luck.Range(0, 2) * luck.Range(0, 30)));
            ++kills;
        }
        // A roll of 0 restarts the game and then finds the menu, and a roll of 1 only finds the
        // menu. After other rolls, play goes on from wherever it stands, so odd places are soaked
        // too.
        if (roll <= 1) FindTheMenu(game);
    }
    LogInfo("The soak survived {} kills", kills);
}

}  // namespace vq
