/*
 * Carries what the booster dialogs have in common, from the display of the boosters to the taking
 * of a ticket. Setup decides which parameters to keep and then redraws the boosters from the flags
 * in GameManager. The kept parameters outlive a single opening, so a derived dialog's OnNext can
 * still tell a replay from a new fight after a detour through the booster shop.
 */
#include "match/prefight/PreFightDialog.h"

#include "data/match/GameManager.h"
#include "data/player/DataManager.h"
#include "data/tables/ConfigDataManager.h"
#include "match/battle/InGameManager.h"
#include "match/guides/TutorialView1.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Schema.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "shell/audio/AudioManager.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/views/ViewManager.h"

namespace vq {

namespace {

constexpr float kDamageBoost = 0.2f;
constexpr float kHealthBoost = 0.3f;
// Indexed by roundCurrent, so the order is that of the rounds.
constexpr std::array kRoundNames{"Tournament.Round", "Tournament.Quarter", "Tournament.Semi", "Tournament.Final"};

}  // namespace

// The talent is a fraction added to the base: a talent of 0.05 gives 25 for damage and 35 for
// health. Anything but HP is worked out as damage.
float BoostPercent(BoosterType booster) {
    const bool isHealth = booster == BoosterType::HP;
    const float talent = ConfigDataManager::Talent(isHealth ? ETalent::HP_BOOSTER : ETalent::DMG_BOOSTER);
    return (talent + (isHealth ? kHealthBoost : kDamageBoost)) * 100;
}

void PreFightDialog::describe(Schema<PreFightDialog>& schema) {
    schema.Base<BaseDialog>();
    VQ_FIELDS(objButtons, objTicks, tutorialView, txtLevel, txtBoosterDMG, txtBoosterHp);
    VQ_HANDLERS(OnNext, OnBack, AdsBoost);
}

void PreFightDialog::Setup(std::shared_ptr<DialogParams> params) {
    BaseDialog::Setup(params);
    const int scene = Shared<Scenes>().ActiveIndex();
    // Parameters from another scene are dropped. The initial -1 makes the first Setup count as a
    // change too.
    if (std::exchange(currentScene, scene) != scene) _params.reset();
    // Null or foreign parameters leave the kept ones in place, so reopening the dialog without any
    // does not lose a replay.
    if (params && Accepts(*params)) _params = std::move(params);
    UpdateUI();
}

void PreFightDialog::WalkIn() {
    BaseDialog::WalkIn();
    if (tutorialView) tutorialView->OnShow();
}

void PreFightDialog::UpdateUI() {
    const GameManager& match = GameManager::I();
    // In the order of BoosterType, which also indexes the buttons and the ticks.
    const std::array<bool, 3> armed{match.BoostPower, match.BoostHp, match.BoostKi};
    for (int i = 0; i < Count(armed); ++i) {
        SetActive(objButtons.at(i), !armed[i]);
        SetActive(objTicks.at(i), armed[i]);
    }
    txtBoosterDMG->SetText(Localize("PreFight.Damage", BoostPercent(BoosterType::DMG)));
    txtBoosterHp->SetText(Localize("PreFight.Health", BoostPercent(BoosterType::HP)));
}

void PreFightDialog::OnBack() {
    AudioManager::I().PlaySound(MenuSoundIndex::BACK);
    DialogManager::Hide(this);
}

// The number comes from the button and has to be a BoosterType value: 0 for DMG, 1 for HP, 2 for
// KI.
void PreFightDialog::AdsBoost(int boostType) {
    DialogManager::Hide(this);
    DialogManager::Show(DialogIndex::BuyBoosterDialog,
                        std::make_shared<BuyBoosterParams>(static_cast<BoosterType>(boostType)));
}

bool PreFightDialog::TakeTicket() {
    DataManager& data = DataManager::I();
    // Every mode other than TOURNAMENT pays with a boss ticket. With one ticket left the count
    // drops to 0 and the answer is true; at 0 nothing is written.
    const bool isTournament = GameManager::I().gameMode == GameMode::TOURNAMENT;
    const int tickets = isTournament ? data.TournamentTicket() : data.BossModeTicket();
    if (tickets < 1) return false;
    if (isTournament) {
        data.SetTournamentTicket(tickets - 1);
    } else {
        data.SetBossModeTicket(tickets - 1);
    }
    return true;
}

std::string PreFightDialog::RoundTitle() {
    const int round = DataManager::I().tournamentData.roundCurrent;
    return InRange(round, kRoundNames) ? ToUpper(Localize(kRoundNames[round])) : "";
}

void PreFightDialog::LeaveBattle() {
    InGameManager::I().ChangeScene();
    ViewManager::I().OnResetPopup();
}

}  // namespace vq
