/*
 * Compares the player's total of cleared levels with a fixed threshold per feature. PassGate is
 * the entry for buttons: it lets the caller go on, or shows the locked message with a button to
 * the campaign map.
 */
#include "shell/common/FeatureGate.h"

#include "data/match/GameManager.h"
#include "platform/text/Localization.h"
#include "shell/common/Navigation.h"
#include "shell/common/Prompts.h"
#include "shell/views/ViewManager.h"

namespace vq {
namespace {

struct Gate {
    int levelsCleared;  ///< All of them in the first chapter.
    std::string_view nameKey;
};

constexpr int kGateChapter = 1;

const Gate& GateOf(Feature feature) {
    static constexpr Gate kGates[]{{5, "Other.Talents"}, {10, "Tournament.Title"}, {15, "Other.BossMode"}};
    // The enum value is the index, so kGates must keep the order of Feature: Tournament is 1 and
    // needs 10 levels, so 9 keeps it shut.
    return kGates[static_cast<int>(feature)];
}

}  // namespace

bool IsOpen(Feature feature) {
    return GameManager::I().GetTotalLevel() >= GateOf(feature).levelsCleared;
}

std::string LockedMessage(Feature feature) {
    const Gate& gate = GateOf(feature);
    return Localize("Other.WarningFeature", gate.levelsCleared, kGateChapter, Localize(gate.nameKey));
}

bool PassGate(Feature feature) {
    if (IsOpen(feature)) return true;
    const Action toCampaign{&ViewManager::I(), [] { SwitchBehindVeil(ViewIndex::SelectMapView); }};
    ShowOption(LockedMessage(feature), ToUpper(Localize("Heroes.Go")), toCampaign);
    return false;
}

}  // namespace vq
