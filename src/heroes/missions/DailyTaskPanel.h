#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/Prefab.h"
#include "shell/common/Owed.h"

namespace vq {

class ClipPlayer;
class DailyTaskItem;
class Image;
class MissionChest;
class ScrollView;
class Text;

/// The daily missions, on a panel that slides in over the main menu.
class DailyTaskPanel : public Component {
public:
    static constexpr const char* kSource = "DailyTaskPanel";

    static void describe(Schema<DailyTaskPanel>& schema);

    /// Puts the panel away, and answers whether a finished mission waits to be claimed.
    bool CheckDailyTask();
    /// The same answer, after a mission's count has changed.
    bool ReCheckDailyTask();
    void Open();
    void Close();

    /// A row's button: claims a finished mission, and leads to where an unfinished one is done.
    void OnClaim(int row);
    void OnGetRewardProgress(int chest);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    /// Where the open panel stands: against the right edge, at the scale that the screen's width gives it.
    float ShownX() const;
    void LoadDailyTaskData();
    void SortRows();
    /// Moves the rows to their places in the list, gliding or at once.
    void PlaceRows(bool glide);
    void OnShowProgressToday();
    void Claim(int row);
    /// Flies the medals that the claim has owed.
    void SendMedals(Vec2 from);
    void OnMedalsLanded();

    Ref<Object> _rectTrans;
    Ref<Object> objBgBlack;
    Refs<DailyTaskItem> dailyTaskList;  ///< In the order of the table.
    Ref<ScrollView> list;
    Refs<MissionChest> chests;
    Ref<Text> txtTimerReset;
    Ref<Text> txtProgress;
    Ref<Text> txtClaimed;
    Ref<Image> imgProgress;
    Ref<Object> tfMedal;
    Ref<ClipPlayer> medalClips;
    Prefab fxClaimMedal;
    float rowPitch = 88;
    float posY = -49;
    float hidePosX = 1500;
    float showTime = 0.3f;

    OwedHold medalsInFlight;  ///< Each claim's medals, oldest first.
};

}  // namespace vq
