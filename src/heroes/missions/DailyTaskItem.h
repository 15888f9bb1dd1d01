#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace vq {

class Button;
class Image;
class Text;
struct ConfigDailyMissionRecord;

enum class MissionState { Doing, Finished, Claimed };

MissionState StateOf(const ConfigDailyMissionRecord& mission);
/// The coins or gems that a mission pays beside its medals. Coins grow with the furthest chapter.
int PayOf(const ConfigDailyMissionRecord& mission);

/// One mission's row. Template: ui/missions/Row.
class DailyTaskItem : public Component {
public:
    static void describe(Schema<DailyTaskItem>& schema);

    void Show(const ConfigDailyMissionRecord& mission);

    Ref<Button> BTN_CLAIM;
    Ref<Image> img_Reward;

private:
    Ref<Text> LBL_TASK_DESCRIPTION;
    Ref<Text> LBL_TASK_PROGRESS;
    Ref<Text> LBL_REWARD;
    Ref<Text> LBL_CLAIM;
    Ref<Image> imgProgress;
    Ref<Image> imgButton;
    Ref<Image> imgRow;
    Ref<Image> imgMission;
    Ref<Image> imgPay;
    Ref<Object> objFinished;
    Ref<Object> objClaimed;
    std::vector<Sprite> spriteMissions;  ///< By `TypeMission`.
};

}  // namespace vq
