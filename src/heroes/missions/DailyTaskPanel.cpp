/*
 * Runs the sliding panel of daily missions, from drawing and ordering its rows to paying a claim.
 * Table records and items of dailyTaskList share one index, and sorting changes only the sibling
 * order, so a row number stays valid wherever the row is shown. A claim first books its prize and
 * medals as owed, then raises the counters, then flies medals whose landing pays the oldest
 * booking. Quest and language events lead to LoadDailyTaskData, which redraws only while the panel
 * is active.
 */
#include "heroes/missions/DailyTaskPanel.h"

#include "data/ScreenLink.h"
#include "data/player/DailyCounters.h"
#include "data/player/DataManager.h"
#include "data/tables/ConfigDataManager.h"
#include "data/time/CurrentUser.h"
#include "heroes/missions/DailyTaskItem.h"
#include "heroes/missions/MissionChest.h"
#include "heroes/missions/MissionRoutes.h"
#include "platform/scene/Schema.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClipPlayer.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "shell/audio/AudioManager.h"
#include "shell/views/ViewManager.h"
#include "shop/rewards/RewardDialogParams.h"
#include "skills/interface/Fx_ClampItem.h"

namespace vq {
namespace {

constexpr float kRightMargin = 15;
constexpr int kClaimsForFullBar = 15;
// Equals the threshold of the last chest, because a chest at index i asks for (i + 1) *
// kMedalsPerChest.
constexpr int kMedalsForAllChests = daily::kMissionChests * MissionChest::kMedalsPerChest;
constexpr float kBarSeconds = 1;
constexpr float kRowSeconds = 0.35f;
constexpr float kRowDelay = 0.45f;  // Lets a claimed row's medals leave first.

constexpr float kFlightSeconds = 0.8f;
constexpr float kFlightDelay = 0.3f;
constexpr int kEscortMedals = 6;
constexpr float kEscortRadius = 44;

const std::vector<ConfigDailyMissionRecord>& Missions() {
    return ConfigDataManager::configDailyMission().records;
}

}  // namespace

VQ_COMPONENT(DailyTaskPanel);

void DailyTaskPanel::describe(Schema<DailyTaskPanel>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(_rectTrans, objBgBlack, dailyTaskList, list, chests, txtTimerReset, txtProgress, txtClaimed, imgProgress);
    VQ_FIELDS(tfMedal, medalClips, fxClaimMedal, rowPitch, posY, hidePosX, showTime);
    VQ_HANDLERS(OnClaim, OnGetRewardProgress);
}

void DailyTaskPanel::OnEnable() {
    Shared<Localization>().onLanguageChanged.Subscribe(this, &DailyTaskPanel::LoadDailyTaskData);
    DataManager::I().OnDailyQuestUpdate.Subscribe(this, &DailyTaskPanel::LoadDailyTaskData);
}

void DailyTaskPanel::OnDisable() {
    Shared<Localization>().onLanguageChanged.Unsubscribe(this);
    DataManager::I().OnDailyQuestUpdate.Unsubscribe(this);
    // Pays the medals of claims that have not landed yet. OnMedalsLanded tests for an empty hold,
    // so a landing that still comes afterwards pays nothing twice.
    medalsInFlight.PayOff();
}

void DailyTaskPanel::Update() {
    if (!_rectTrans->ActiveSelf()) return;
    // Left open past the end of the game day, the panel turns it as the menu's set-up does: the reset, then the
    // login that the new day counts, which redraws the rows.
    if (DataManager::I().CheckResetNewDay()) DataManager::I().UpdateDailyMission(TypeMission::LOGIN, 1);
    const std::string left = CurrentUser::main()._OnedaySchedule.GetTimerMinutesAndHourAndSecond();
    txtTimerReset->SetText(Localize("Online.Warning", left));
}

// Resets without animation: the slide is killed first so that it cannot move the panel again, and
// the panel is parked at hidePosX, where the next Open starts its slide.
bool DailyTaskPanel::CheckDailyTask() {
    tween::Kill(*_rectTrans);
    _rectTrans->at = {hidePosX, posY};
    _rectTrans->SetActive(false);
    objBgBlack->SetActive(false);
    return ReCheckDailyTask();
}

bool DailyTaskPanel::ReCheckDailyTask() {
    // Asks the table's records and not the rows, so the answer holds while the panel is hidden and
    // its rows are not redrawn.
    return std::ranges::any_of(Missions(),
                               [](const auto& mission) { return StateOf(mission) == MissionState::Finished; });
}

void DailyTaskPanel::Open() {
    objBgBlack->SetActive(true);
    _rectTrans->SetActive(true);
    // Needs the panel active already, since it returns at once otherwise. It also starts the rows
    // gliding, which PlaceRows(false) then cancels, so the panel slides in with its rows in place.
    LoadDailyTaskData();
    PlaceRows(false);
    list->SetProgress(0);
    // Drops a slide-out that is still running, whose completion would hide the panel just opened.
    tween::Kill(*_rectTrans);
    tween::AnchorMove(*_rectTrans, {ShownX(), posY}, showTime);
}

float DailyTaskPanel::ShownX() const {
    // A narrow screen shrinks the panel, which stays against the right edge.
    const float halfWidth = _rectTrans->size.x * _rectTrans->scale.x / 2;
    // In a rect 1920 wide, a panel of width 1000 at scale 0.8 stands at 960 - 15 - 400 = 545.
    return object().LocalRect().Size().x / 2 - kRightMargin - halfWidth;
}

void DailyTaskPanel::Close() {
    objBgBlack->SetActive(false);
    tween::Kill(*_rectTrans);
    // The panel stays active until the slide ends, so the timer and the redraws go on while it
    // leaves.
    tween::AnchorMove(*_rectTrans, {hidePosX, posY}, showTime).OnComplete({this, [this] {
                                                                               _rectTrans->SetActive(false);
                                                                           }});
}

void DailyTaskPanel::LoadDailyTaskData() {
    if (!_rectTrans->ActiveSelf()) return;
    OnShowProgressToday();
    // The checked at() needs a record for every row. SortRows indexes the same table unchecked and
    // relies on this loop having run first.
    for (int row = 0; row < Count(dailyTaskList); ++row) dailyTaskList[row]->Show(Missions().at(row));
    SortRows();
    PlaceRows(true);
}

void DailyTaskPanel::SortRows() {
    for (int row = 0; row < Count(dailyTaskList); ++row) {
        Object& item = dailyTaskList[row]->object();
        // Each finished row is put above those before it: with rows 2 and 5 finished, 5 ends up
        // over 2.
        if (StateOf(Missions()[row]) == MissionState::Finished) item.SetSiblingIndex(0);
        if (StateOf(Missions()[row]) == MissionState::Claimed) item.MoveToFront();
    }
    // A second pass, because the first would push other rows above the ALL mission or move it away
    // once claimed. It heads the list in every state.
    for (int row = 0; row < Count(dailyTaskList); ++row) {
        if (Missions()[row].idMission == TypeMission::ALL) dailyTaskList[row]->object().SetSiblingIndex(0);
    }
}

void DailyTaskPanel::PlaceRows(bool glide) {
    list->content->size.y = rowPitch * static_cast<float>(Count(dailyTaskList));
    for (Object* row : list->content->Children()) {
        // Rows are placed by their centres, downwards from the top: with a pitch of 88, sibling 0
        // lies at -44 and sibling 2 at -220.
        const Vec2 place{0, -rowPitch * (static_cast<float>(row->SiblingIndex()) + 0.5f)};
        tween::Kill(*row);
        if (glide) {
            tween::AnchorMove(*row, place, kRowSeconds).SetDelay(kRowDelay);
        } else {
            row->at = place;
        }
    }
}

void DailyTaskPanel::OnShowProgressToday() {
    const int claimed = daily::MissionsClaimed().Get();
    txtProgress->SetText(Format("{0}/{1}", DataManager::I().BattlePassDailyProgress(), kMedalsForAllChests));
    txtClaimed->SetText(Format("{0}/{1}", claimed, kClaimsForFullBar));
    tween::Kill(*imgProgress);
    // Starts from the fill now shown, so a redraw in mid-animation carries on without a jump. Six
    // claims lead to 6 / 15 = 0.4.
    tween::To(*imgProgress, imgProgress->fill, static_cast<float>(claimed) / kClaimsForFullBar, kBarSeconds);
    for (const Ref<MissionChest>& chest : chests) chest->Show();
}

void DailyTaskPanel::OnGetRewardProgress(int chest) {
    chests.at(chest)->Open();
}

void DailyTaskPanel::OnClaim(int row) {
    const ConfigDailyMissionRecord& mission = Missions().at(row);
    if (StateOf(mission) == MissionState::Finished) return Claim(row);
    // A second tap finds the panel on its way out.
    View* menu = ViewManager::I().CurrentView();
    // CloseOpenPanel acts as well as answers, so it is tested last: a tap on a claimed row must
    // leave the panel open. Without a panel to close, the tap leads nowhere.
    if (StateOf(mission) == MissionState::Claimed || !menu || !menu->CloseOpenPanel()) return;
    PlayClick();
    GoToMission(mission.eView);
}

void DailyTaskPanel::Claim(int row) {
    const ConfigDailyMissionRecord& mission = Missions()[row];
    DataManager::I().ClaimedDailyMission(mission.idMission);
    // Owed with the claim, before the counts below redraw the panel and anything flies.
    const bool isPaid = mission.reward_type == CurrencyType::GEM || mission.reward_type == CurrencyType::ZENIE;
    const Owed prize = isPaid ? Reward{mission.reward_type, PayOf(mission)}.Owe(kSource) : Owed{};
    // The medals are owed for every claim, whatever the prize. Each claim adds one entry, matching
    // the one paying medal that SendMedals launches.
    medalsInFlight.Hold(Reward{CurrencyType::MISSION_MEDAL, mission.reward}.Owe(kSource));
    // Raised before UpdateDailyMission, so that the redraw it causes already shows the new count.
    daily::MissionsClaimed().Add(1);
    DataManager::I().UpdateDailyMission(TypeMission::ALL, 1);
    AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
    if (isPaid) ShowReward(prize, true);
    SendMedals(dailyTaskList[row]->img_Reward->object().Position());
}

void DailyTaskPanel::SendMedals(Vec2 from) {
    Object& anchor = *ViewManager::I().tfMedal;
    // The shared anchor is moved onto this panel's medal icon, so its local position gives the
    // target in the space where the flying medals are created.
    anchor.SetPosition(tfMedal->Position());
    const auto fly = [&](Vec2 start, float delay, Action landed) {
        auto& medal = Instantiate(fxClaimMedal, anchor.Parent()).Get<Fx_ClampItem>();
        medal.OnRun(start, anchor.LocalPosition(), kFlightSeconds, delay, std::move(landed), 1);
    };
    for (int i = 0; i < kEscortMedals; ++i) {
        // Spreads the escorts evenly round a ring and over the delay: number 3 of 6 starts half a
        // turn round, 0.15 s late.
        const float share = static_cast<float>(i) / kEscortMedals;
        fly(from + Vec2::FromAngle(360 * share) * kEscortRadius, kFlightDelay * share,
            {this, [this] {
                 if (medalClips->IsLive()) medalClips->Play("Catch");
             }});
    }
    // Only this medal settles the debt. It leaves after 0.3 s, later than the last escort at 0.25
    // s, and all fly equally long, so it lands last.
    fly(from, kFlightDelay, {this, &DailyTaskPanel::OnMedalsLanded});
}

void DailyTaskPanel::OnMedalsLanded() {
    if (medalsInFlight.IsEmpty()) return;
    // Paid before the redraw below, so that the medal count and the chests take these medals in.
    medalsInFlight.TakeFirst().PayOff();
    if (medalClips->IsLive()) medalClips->Play("Count");
    OnShowProgressToday();
    SendToCurrentScreen("CheckBattlePass");
}

}  // namespace vq
