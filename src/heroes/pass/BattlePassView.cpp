/*
 * Shows the season's progress on its nodes and handles claims, the premium offer and skipping a
 * node for gems. OnShow caps the medals once and passes them to the bars, while the tracks read
 * each node's state from DataManager. Claims redraw a single node, a closed offer redraws both
 * tracks, and a skip redraws everything.
 */
#include "heroes/pass/BattlePassView.h"

#include "data/ScreenLink.h"
#include "data/player/DataManager.h"
#include "data/time/DateTimeHelper.h"
#include "platform/scene/Schema.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClipPlayer.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "shell/audio/AudioManager.h"
#include "shell/common/Navigation.h"
#include "shell/common/Prompts.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/views/ViewManager.h"

namespace vq {
namespace {

constexpr int kMedalsPerNode = GameConfig::BATTLE_PASS_PROGRESS_GIFT;
constexpr int kMedalsForAll = kMedalsPerNode * kBattlePassNodes;
constexpr int kSkipGems = 200;
constexpr int kMinutesPerDay = 24 * 60;
constexpr float kBarSeconds = 0.9f;

void OpenDailyMissions() {
    // The message waits for the end of the switch, so that the menu is the current screen that
    // receives it.
    ViewManager::SwitchView(ViewIndex::MenuView, {},
                            {&ViewManager::I(), [] { SendToCurrentScreen("OnDailyMission"); }});
}

}  // namespace

VQ_COMPONENT(BattlePassView);

void BattlePassView::describe(Schema<BattlePassView>& schema) {
    schema.Base<View>();
    VQ_FIELDS(spriteGifts, giftNodes, battlePassNodes, txtTargetCurrentNode, txtCurrentNodeProgress);
    VQ_FIELDS(imgCurrentNodeProgress, rtfProgress, rtfBGProgress, tfNextNode, txtTimer, scrollbar, btnBuyPass);
    VQ_FIELDS(objPopupBuySkip, objPopupGoGetMedal, objPopupBuySuccessed, tfBack, entrance);
    VQ_HANDLERS(OnBuyPass, OnBuySuccessed, ShowBuySkip, OnBuySkipPass, ShowGoGetMedal, OnGoGetMedal, OnClosePanel);
}

void BattlePassView::Setup(std::shared_ptr<ViewParams> params) {
    View::Setup(std::move(params));
    SetActive(Refs<Object>{objPopupBuySkip, objPopupGoGetMedal, objPopupBuySuccessed}, false);
    for (int id = 0; id < Count(battlePassNodes); ++id) {
        for (const bool isPass : {false, true}) {
            // Each button gets a name of its own, such as OnClaimGift(3,true), and its listener
            // copies id and isPass, since the loop variables are gone when it runs.
            const std::string name = Format("OnClaimGift({0},{1})", id, isPass ? "true" : "false");
            battlePassNodes[id]->ClaimButton(isPass).Listen(*this, name, [=, this] { OnClaimGift(id, isPass); });
        }
    }
}

void BattlePassView::WalkedIn() {
    View::WalkedIn();
    // Both bars animate from their present size, so clearing them first makes them fill from empty
    // on each entry.
    rtfProgress->size.x = imgCurrentNodeProgress->fill = 0;
    OnShow();
    entrance->Play("In");
    AudioManager::I().KeepMusicPlaying(MusicIndex::MENU);
}

bool BattlePassView::CloseOpenPanel() {
    // Closes at most one popup per call, the first active one in this order; true tells the caller
    // that something was closed.
    for (const Ref<Object>& panel : {objPopupBuySkip, objPopupGoGetMedal, objPopupBuySuccessed}) {
        if (!panel->ActiveSelf()) continue;
        panel->SetActive(false);
        return true;
    }
    return false;
}

void BattlePassView::OnClosePanel() {
    PlayClick();
    CloseOpenPanel();
}

void BattlePassView::OnBack() {
    GoBackTo(ViewIndex::MenuView);
}

void BattlePassView::OnShow() {
    // Progress beyond the last node is cut off here, which lets the code below compare with
    // kMedalsForAll by equality.
    const int medals = std::min(DataManager::I().GetBattlePassProgress(), kMedalsForAll);
    ShowTracks();
    ShowCurrentNode(medals);
    ShowSeason(medals);
    ShowEndTime();
    if (DataManager::I().IsFirstViewBattlePass()) OnShowBuyPass();
}

void BattlePassView::ShowTracks() {
    for (int id = 0; id < Count(battlePassNodes); ++id) ShowBattlePassNode(id);
    SetActive(btnBuyPass, !DataManager::I().IsBuyBattlePass());
}

void BattlePassView::ShowBattlePassNode(int id) {
    battlePassNodes[id]->Show(id, ValueOf(giftNodes.at(id).freeGift), ValueOf(giftNodes.at(id).passGift));
}

BattlePassNodeValue BattlePassView::ValueOf(const BattlePassGift& gift) const {
    // A stone of a fixed kind shows its own icon. One still to be drawn, with a step below 0,
    // falls through to the general picture for stones.
    if (gift.gift == EBattlePassGift::STONE && gift.step >= 0) return {Reward::Stones(gift.step, 1).Icon(), gift.value};
    return {spriteGifts.at(static_cast<size_t>(gift.gift)), gift.value};
}

void BattlePassView::ShowCurrentNode(int medals) {
    const bool isComplete = medals == kMedalsForAll;
    // At the full total the remainder would be 0 and the bar empty, so a full step is shown
    // instead. After exactly two nodes, earned is 0 and the target is node 3.
    const int earned = isComplete ? kMedalsPerNode : medals % kMedalsPerNode;
    txtCurrentNodeProgress->SetText(Format("{0}/{1}", earned, kMedalsPerNode));
    txtTargetCurrentNode->SetText(ToText(isComplete ? kMedalsPerNode : medals / kMedalsPerNode + 1));
    Image& bar = *imgCurrentNodeProgress;
    tween::Kill(bar);
    tween::To(bar, bar.fill, static_cast<float>(earned) / kMedalsPerNode, kBarSeconds);
}

void BattlePassView::ShowSeason(int medals) {
    const int reached = medals / kMedalsPerNode;
    rtfBGProgress->size.x = PlaceOf(kMedalsForAll);
    tween::Kill(*rtfProgress);
    tween::To(*rtfProgress, rtfProgress->size.x, PlaceOf(medals), kBarSeconds);
    SetActive(tfNextNode, reached > 0 && medals < kMedalsForAll);
    // Puts the marker halfway between the last node reached and the next one. Before the first
    // node and at the end of the season it is hidden.
    tfNextNode->at.x = PlaceOf(reached * kMedalsPerNode + kMedalsPerNode / 2);
    // The list stays at its start for the first two counts; with 5 of 10 nodes reached it scrolls
    // to 0.5.
    scrollbar->SetProgress(reached < 2 ? 0 : static_cast<float>(reached) / kBattlePassNodes);
}

float BattlePassView::PlaceOf(int medals) const {
    const auto afterNodes = [this](int count) {
        // A count of n lies at node n - 1, and 0 at the bar's start. At the full total the caller
        // asks for one node too many, and the min falls back to the last.
        return count == 0 ? 0 : battlePassNodes[std::min(count, Count(battlePassNodes)) - 1]->object().at.x;
    };
    const int reached = medals / kMedalsPerNode;
    const float share = static_cast<float>(medals % kMedalsPerNode) / kMedalsPerNode;
    // With the first nodes at x 100 and 220, one and a half nodes' worth of medals gives 160. The
    // nodes need not be evenly spaced.
    return std::lerp(afterNodes(reached), afterNodes(reached + 1), share);
}

void BattlePassView::ShowEndTime() {
    const int daysLeft = GameConfig::BATTLE_PASS_TOTAL_DAYS - DataManager::I().BattlePassDay();
    const int minuteOfDay = static_cast<int>(DateTimeHelper::GetTimeNow().TimeOfDay().TotalMinutes());
    // Counts today in full and takes off the minutes already gone. With daysLeft 1 at 18:30 that
    // is 2880 - 1110 = 1770 minutes, shown as 1 day, 5 hours and 30 minutes.
    const int minutes = (daysLeft + 1) * kMinutesPerDay - minuteOfDay;
    txtTimer->SetText(Localize("Pass.TimeLeft", minutes / kMinutesPerDay, minutes / 60 % 24, minutes % 60));
}

void BattlePassView::OnClaimGift(int id, bool isPass) {
    PlayClick();
    if (isPass) {
        DataManager::I().ClaimBattlePass(id);
    } else {
        DataManager::I().ClaimBattleFree(id);
    }
    // Owed after the claim mark and before the redraw and the animation, so the gift does not
    // depend on anything being shown.
    const BattlePassGift::Show show = giftNodes.at(id).On(isPass).Owe();
    ShowBattlePassNode(id);
    // Celebrate runs first, as the argument, and gives the point from which currencies fly.
    show(battlePassNodes[id]->Celebrate(isPass));
}

void BattlePassView::OnBuyPass() {
    PlayClick();
    OnShowBuyPass();
}

void BattlePassView::OnShowBuyPass() {
    if (DataManager::I().IsBuyBattlePass()) return;
    BaseDialog* offer = DialogManager::Show(DialogIndex::PopupPremiumPass);
    // The tracks are redrawn when the offer closes, whether or not the pass was bought; the locks
    // and the buy button follow the new state.
    if (offer) offer->onClose.Set(this, &BattlePassView::ShowTracks);
}

void BattlePassView::OnBuySkipPass() {
    DataManager& player = DataManager::I();
    if (player.diamond() < kSkipGems) {
        // Returns before anything changes, so the skip popup stays open and no progress is added.
        ShowNotEnough(CurrencyType::GEM);
        return;
    }
    objPopupBuySkip->SetActive(false);
    player.SpendDiamond(kSkipGems, BattlePassGift::kSource);
    player.AddBattlePassProgress(kMedalsPerNode);
    // A skip can change the node, the season bar and the claim buttons at once, so the whole view
    // is redrawn; the bars go on from where they stand.
    OnShow();
}

void BattlePassView::OnGoGetMedal(bool ok) {
    PlayClick();
    objPopupGoGetMedal->SetActive(false);
    if (ok) BehindVeil({this, OpenDailyMissions});
}

}  // namespace vq
