/*
 * Fills in the amount and chance of a currency reward from a small rule table, scaled by the
 * selected chapter and a random step.
 */
#include "match/results/RewardConfig.h"

#include "data/match/CampaignSelection.h"
#include "platform/core/Random.h"
#include "platform/scene/Schema.h"

namespace vq {

namespace {

struct SlotRule {
    CurrencyType kind;
    int base;
    int perStep;
    int perChapter;
    int chance;
};

constexpr SlotRule kSlotRules[]{{CurrencyType::GEM, 50, 10, 20, 5}, {CurrencyType::ZENIE, 500, 100, 1000, 15}};
constexpr int kSteps = 5;

}  // namespace

void RewardConfig::describe(Schema<RewardConfig>& schema) {
    VQ_FIELDS(currencyType, idHero, amount, chance);
}

void RewardConfig::OnHero() {
    const SlotRule* rule = std::ranges::find(kSlotRules, currencyType, &SlotRule::kind);
    // A currency without a rule keeps the amount and chance it already had.
    if (rule == std::end(kSlotRules)) return;
    const int chapter = std::max(0, CampaignSelection::MapSelected());
    // For gems in chapter 2 with a draw of 3, this is 50 + 30 + 40 = 120. A negative selection
    // counts as chapter 0.
    amount = rule->base + rule->perStep * Random().Range(0, kSteps) + rule->perChapter * chapter;
    chance = rule->chance;
}

}  // namespace vq
