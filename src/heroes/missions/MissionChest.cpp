/*
 * Draws one daily chest and gives its reward once the day's medals reach its threshold. Open shows
 * only a tooltip while the chest is not due; otherwise it marks the chest taken, owes the goods,
 * redraws and opens the reward dialog, in that order.
 */
#include "heroes/missions/MissionChest.h"

#include "data/match/GameManager.h"
#include "data/player/DailyCounters.h"
#include "data/player/DataManager.h"
#include "data/tables/ConfigDataManager.h"
#include "heroes/missions/DailyTaskPanel.h"
#include "platform/scene/Schema.h"
#include "platform/text/Format.h"
#include "platform/text/Text.h"
#include "platform/ui/ClipPlayer.h"
#include "platform/ui/Image.h"
#include "shell/dialogs/DialogManager.h"
#include "shop/rewards/RewardDialogParams.h"

namespace vq {
namespace {

constexpr float kTooltipSeconds = 2;

}  // namespace

VQ_COMPONENT(MissionChest);

void MissionChest::describe(Schema<MissionChest>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(index, imgIconProgress, spriteClosed, spriteOpen, txtMedals, objProgressComplete, animRewardProgress);
}

bool MissionChest::IsTaken() const {
    return daily::MissionChestTaken(index).Get() == 1;
}

bool MissionChest::IsDue() const {
    // Reaching the threshold exactly is enough: the chest at index 0 needs 30 medals, the one at
    // index 2 needs 90.
    return !IsTaken() && DataManager::I().BattlePassDailyProgress() >= MedalsNeeded();
}

void MissionChest::Show() {
    imgIconProgress->sprite = IsTaken() ? spriteOpen : spriteClosed;
    txtMedals->SetText(ToText(MedalsNeeded()));
    SetActive(objProgressComplete, IsTaken());
    if (IsLive()) animRewardProgress->Play(IsDue() ? "Due" : "Rest");
}

void MissionChest::Open() {
    const GiftItem& gift = ConfigDataManager::configDailyMission().dailyTaskRewards.at(index);
    // The bubble points at the lid, leaving the chest's threshold and the medal count beside it in sight.
    const Vec2 lid{object().Position().x, object().WorldRect().max.y};
    if (!IsDue()) return DialogManager::I().ShowToolTipItem(lid, gift, {}, kTooltipSeconds);
    // Set before anything is given, so a second tap finds IsDue false and gets the tooltip.
    daily::MissionChestTaken(index).Set(1);

    using enum CurrencyType;
    Reward reward = Reward::From(gift);
    // A negative id asks for a random common stone. It is drawn before Owe, so the debt and the
    // dialog name the same stone.
    if (reward.kind == STONE && reward.id < 0) reward.id = GameManager::I().RandomStoneCommon();
    const bool isPaid = reward.kind == STONE || reward.kind == GEM || reward.kind == ZENIE;
    // Owed with the mark, before the chest shows itself open.
    const Owed goods = isPaid ? reward.Owe(DailyTaskPanel::kSource) : Owed{};
    Show();
    if (isPaid) ShowReward(goods, true);
}

}  // namespace vq
