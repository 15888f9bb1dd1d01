/*
 * Offers the beaten player another life and leads to one of two outcomes, Revive or GiveUp. OnShow
 * freezes game time and starts a countdown; a button, a rewarded video or the end of the countdown
 * then decides. isPause is shared by them all: it stops the countdown during a video, and the
 * first outcome to set it wins, so later taps do nothing until the next OnShow.
 */
#include "match/popups/PopupRevive.h"

#include "data/match/GameManager.h"
#include "data/player/DataManager.h"
#include "data/tables/ConfigDataManager.h"
#include "fighters/NpcControl.h"
#include "match/battle/InGameManager.h"
#include "match/hud/InGameGUI.h"
#include "platform/scene/Schema.h"
#include "platform/storage/Preferences.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "shell/audio/AudioManager.h"
#include "shell/services/AdsManager.h"

namespace vq {
namespace {

constexpr const char* kSource = "PopupRevive";
constexpr float kRefusalAfterSeconds = 3;
constexpr float kBaseShare = 0.3f;
constexpr Color kTooDear{1, 0.29f, 0.29f};

bool CanPay() {
    return DataManager::I().diamond() >= PopupRevive::kGemPrice;
}

}  // namespace

VQ_COMPONENT(PopupRevive);

void PopupRevive::describe(Schema<PopupRevive>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(imgProgress, txtTimer, btnNoThank, btnRevive, btnReviveGem, btnFree, btnFreeRevival);
    VQ_FIELDS(txtGem, txtFreeRevival, txtDesc, imgHero, objTutorial, objNormal);
    VQ_HANDLERS(OnFree, OnFreeRevival, OnGem, OnVideo, OnNoThank);
}

void PopupRevive::OnShow() {
    Time().scale = 0;
    object().SetActive(true);
    timer = kOfferSeconds;
    isPause = false;
    InGameManager::I().isFighting = false;
    // The talent adds to a base of 0.3: a talent value of 0.1 is shown as 40%.
    const float percent = (ConfigDataManager::Talent(ETalent::RECOVER) + kBaseShare) * 100;
    txtDesc->SetText(Localize("Other.ReviveWith", ToText(percent) + "%"));
    imgHero->sprite = ConfigDataManager::Hero(GameManager::I().player()).getSprite(true);
    ShowChoices();
    StartSequence(AllowRefusal());
}

// The key is written as soon as the offer appears, so the introductory version is shown once even
// if the player turns it down. Saved revivals go before gems: with 2 saved the button reads x2 and
// the gem button is hidden.
void PopupRevive::ShowChoices() {
    const bool isFirst = Prefs().GetInt(kSeenKey) == 0;
    if (isFirst) Prefs().SetInt(kSeenKey, 1);
    objTutorial->SetActive(isFirst);
    objNormal->SetActive(!isFirst);

    const int saved = DataManager::I().saveData.freeRevival;
    txtFreeRevival->SetText(Format("x{0}", saved));
    SetActive(btnFreeRevival, saved > 0);
    SetActive(btnReviveGem, saved <= 0);
    txtGem->color = CanPay() ? Color{} : kTooDear;
}

// Waits in real seconds, because game time stands still while the offer is up.
Sequence PopupRevive::AllowRefusal() {
    SetActive(btnNoThank, false);
    co_await RealSeconds(kRefusalAfterSeconds);
    SetActive(btnNoThank, true);
}

void PopupRevive::Update() {
    if (isPause) return;
    // Steps by a fixed amount, since the time scale is 0 here.
    timer -= kStepSeconds;
    imgProgress->fill = timer / kOfferSeconds;
    // Rounded up, so 9.2 shows as 10 and the 1 stays until the time is gone.
    txtTimer->SetText(ToText(ToInt(std::ceil(timer))));
    if (timer <= 0) GiveUp();
}

// Takes no payment; Revive itself ignores a second tap.
void PopupRevive::OnFree() {
    PlayClick();
    Revive();
}

void PopupRevive::OnFreeRevival() {
    PlayClick();
    // Checked before spending, because Revive would return without effect while isPause is set and
    // the revival would be lost.
    if (isPause || DataManager::I().saveData.freeRevival <= 0) return;
    DataManager::I().SpendFreeRevival(kSource);
    Revive();
}

void PopupRevive::OnGem() {
    PlayClick();
    if (isPause || !CanPay()) return;
    DataManager::I().SpendDiamond(kGemPrice, kSource);
    Revive();
}

void PopupRevive::OnVideo() {
    PlayClick();
    // Sets the flag and tests its old value in one go, so a double tap asks for one video only.
    if (std::exchange(isPause, true)) return;
    AdsManager::I().ShowRewardBasedVideo(kSource, {this, &PopupRevive::OnVideoClosed});
}

void PopupRevive::OnVideoClosed(bool isRewarded) {
    // Must be cleared before Revive, which otherwise takes the battle as already decided. Without
    // a reward the countdown goes on from where it stopped.
    isPause = false;
    if (isRewarded) Revive();
}

void PopupRevive::OnNoThank() {
    PlayClick();
    GiveUp();
}

void PopupRevive::Revive() {
    if (std::exchange(isPause, true)) return;
    // Disabling the popup runs OnDisable, which sets the time scale back to 1.
    object().SetActive(false);
    DataManager::I().UpdateDailyMission(TypeMission::REVIVE, 1);
    InGameManager::I().Reborn();
}

// Reached by refusal and by the countdown. The battle is closed as lost first, then the display
// leads on to the result, and the opponent celebrates.
void PopupRevive::GiveUp() {
    if (std::exchange(isPause, true)) return;
    object().SetActive(false);
    InGameManager::I().BattleEnd(false);
    InGameGUI::I().ActEndFight(false);
    InGameManager::I().NPC().OnWin();
}

}  // namespace vq
