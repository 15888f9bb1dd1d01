#include "heroes/missions/DailyTaskPanel.h"

#include "data/player/DataManager.h"
#include "data/tables/ConfigDataManager.h"
#include "platform/scene/Schema.h"
#include "platform/tween/Tween.h"

namespace vq {

namespace {

constexpr float kDistanceFromEdge = 385;

}  // namespace

VQ_COMPONENT(DailyTaskPanel);

void DailyTaskPanel::describe(Schema<DailyTaskPanel>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(_rectTrans, objBgBlack, posY, hidePosX, showTime);
}

bool DailyTaskPanel::CheckDailyTask() {
    _rectTrans->at = {hidePosX, posY};
    objBgBlack->SetActive(false);
    return ReCheckDailyTask();
}

bool DailyTaskPanel::ReCheckDailyTask() {
    return std::ranges::any_of(ConfigDataManager::configDailyMission().records, [](const auto& mission) {
        const DailyTaskData& task = DataManager::I().GetDailyMission(mission.idMission);
        return task.number >= mission.target && !task.isClaimed;
    });
}

void DailyTaskPanel::Open() {
    objBgBlack->SetActive(true);
    tween::AnchorMove(*_rectTrans, {object().LocalRect().Size().x / 2 - kDistanceFromEdge, posY}, showTime);
}

void DailyTaskPanel::Close() {
    objBgBlack->SetActive(false);
    tween::AnchorMove(*_rectTrans, {hidePosX, posY}, showTime);
}

}  // namespace vq
