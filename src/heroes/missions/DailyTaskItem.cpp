/*
 * Works out how far a daily mission has come and what it pays, and draws its row from both.
 * `StateOf` sets the player's stored task against the record's target, and the result picks the
 * label, palettes and marks. The row does not listen for changes, so `Show` must be called again
 * after progress or a claim.
 */
#include "heroes/missions/DailyTaskItem.h"

#include "data/player/DataManager.h"
#include "data/tables/Records.h"
#include "platform/scene/Schema.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "shell/common/Reward.h"

namespace vq {
namespace {

// `Show` uses the state's number as an index into the table below, so its rows must stay in the
// order of the enum.
struct Look {
    const char* labelKey;
    const char* buttonPalette;
    const char* rowPalette;
};

/// By `MissionState`.
constexpr Look kLooks[]{
    {"Heroes.Go", "secondary", "quiet"},
    {"Chest.Collect", "primary", "special"},
    {"Quest.Completed", "disabled", "quiet"},
};

}  // namespace

MissionState StateOf(const ConfigDailyMissionRecord& mission) {
    const DailyTaskData& task = DataManager::I().GetDailyMission(mission.idMission);
    // The claim is tested first, since a claimed task that has reached its target would otherwise
    // count as finished and could be offered again.
    if (task.isClaimed) return MissionState::Claimed;
    return task.number < mission.target ? MissionState::Doing : MissionState::Finished;
}

int PayOf(const ConfigDailyMissionRecord& mission) {
    // Only coins are scaled: a reward of 100 with `MapCurrent()` at 3 pays 100 * (1 + 3) = 400,
    // while 100 gems stay 100. The added 1 keeps the base pay when the chapter is 0.
    return mission.reward * (mission.reward_type == CurrencyType::ZENIE ? 1 + DataManager::I().MapCurrent() : 1);
}

VQ_COMPONENT(DailyTaskItem);

void DailyTaskItem::describe(Schema<DailyTaskItem>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(LBL_TASK_DESCRIPTION, LBL_TASK_PROGRESS, LBL_REWARD, LBL_CLAIM, BTN_CLAIM, img_Reward, imgProgress);
    VQ_FIELDS(imgButton, imgRow, imgMission, imgPay, objFinished, objClaimed, spriteMissions);
}

void DailyTaskItem::Show(const ConfigDailyMissionRecord& mission) {
    const MissionState state = StateOf(mission);
    const bool isDoing = state == MissionState::Doing;
    // Past the doing state the target itself is shown, so 7 done of 5 reads "5/5".
    const int done = isDoing ? DataManager::I().GetDailyMission(mission.idMission).number : mission.target;
    imgMission->sprite = spriteMissions.at(static_cast<size_t>(mission.idMission));
    LBL_TASK_DESCRIPTION->SetText(Localize(mission.desciption, mission.target));
    LBL_TASK_PROGRESS->SetText(Format("{0}/{1}", done, mission.target));
    // Without the casts, whole-number division would give 0 for each unfinished mission. Doing
    // means the number is below the target, so the bar stays short of full.
    imgProgress->fill = isDoing ? static_cast<float>(done) / static_cast<float>(mission.target) : 1;

    const bool paysCoins = mission.reward_type == CurrencyType::ZENIE;
    LBL_REWARD->SetText(Format(paysCoins ? "{0}" : "x{0}", PayOf(mission)));
    SetActive(imgPay, paysCoins || mission.reward_type == CurrencyType::GEM);
    imgPay->sprite = Reward{mission.reward_type}.Icon();

    const Look& look = kLooks[static_cast<int>(state)];
    LBL_CLAIM->SetKey(look.labelKey);
    imgButton->sprite = {Format("ui/button:{0}", look.buttonPalette)};
    imgRow->sprite = {Format("ui/list_row:{0}", look.rowPalette)};
    // The button also works while the mission is unfinished, when its label is the one for going
    // there.
    BTN_CLAIM->interactable = state != MissionState::Claimed;
    SetActive(objFinished, state == MissionState::Finished);
    SetActive(objClaimed, state == MissionState::Claimed);
}

}  // namespace vq
