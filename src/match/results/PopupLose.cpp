/*
 * Fills the lose popup and answers its buttons. Show sets the notices, fits the buttons and the
 * guide to the player's progress, reports the loss and may end with a sale. The guide is the
 * shared state: Show may arm it, a running guide holds back the sale, and OnUpgrade completes it
 * on the way to the shop.
 */
#include "match/results/PopupLose.h"

#include "data/Saturating.h"
#include "data/match/GameManager.h"
#include "data/match/LessonFlags.h"
#include "data/player/PendingResult.h"
#include "data/tables/ConfigDataManager.h"
#include "data/time/CurrentUser.h"
#include "match/guides/TutorialView1.h"
#include "match/results/GrowthHints.h"
#include "menus/arena/ArenaParams.h"
#include "platform/scene/Schema.h"
#include "platform/storage/Preferences.h"
#include "platform/text/Format.h"
#include "platform/ui/Image.h"
#include "shell/audio/AudioManager.h"
#include "shell/common/FeatureGate.h"
#include "shell/common/Prompts.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/services/FirebaseAnalyticsManager.h"
#include "shop/offers/RandomSale.h"

namespace vq {

namespace {

/// The lose popups shown since the last one offered a sale.
constexpr const char* kLossesSinceOfferKey = "popuplose.counter";
// The counter goes up before it is compared, so a stored 3 becomes 4 and the sale is due on that
// loss.
constexpr int kLossesPerOffer = 4;
constexpr int kOffersFromLevel = 6;
constexpr int kRiggedLevel = 1;
constexpr int kLevelThatBeatsTheRig = 2;

}  // namespace

VQ_COMPONENT(PopupLose);

void PopupLose::describe(Schema<PopupLose>& schema) {
    schema.Base<ResultPopup>();
    VQ_FIELDS(rtfSpin, rtfShop, rtfTalent, objHome, tutorialView, noteSpin, noteUpgrade, imgTalent);
    VQ_HANDLERS(OnHome, OnReplay, OnUpgrade, OnSpine, OnConvert, OnTalents);
}

void PopupLose::Show() {
    Open(MenuSoundIndex::POPUP_LOSE);
    SetActive(noteSpin, !CurrentUser::main()._FreeSpinVideoSchedule.IsCounDown());
    SetActive(noteUpgrade, AnyHeroCanGrow());
    for (const Ref<Image>& image : imgTalent) image->grey = !IsOpen(Feature::Talents);
    // FitToProgress has to stay first in the condition: it also shows or hides the buttons, which
    // must happen whether or not the hero can be levelled. The guide is armed before OnShow is
    // called on it.
    if (FitToProgress() && CanAffordLevelUp(GameManager::I().player())) TutorialView1::Arm(tutorialView->viewname);
    tutorialView->OnShow();
    ReportLoss();
    OfferSaleIfDue();
}

// Answers whether the upgrade guide may be armed. At total level 0 it hides the side buttons and
// refuses the guide.
bool PopupLose::FitToProgress() {
    const int totalLevel = GameManager::I().GetTotalLevel();
    SetActive(Refs<Object>{rtfShop, rtfSpin, rtfTalent, objHome}, totalLevel > 0);
    if (totalLevel == 0) return false;
    // The guide comes back for as long as the rigged level cannot be won.
    const bool isStuck = totalLevel == kRiggedLevel && ConfigDataManager::Hero(0).getLevel() < kLevelThatBeatsTheRig;
    // At total level 1 with hero 0 still at level 1, the guide returns even if it was used before.
    // In other cases it is armed only while its preference holds kNotArmed.
    return isStuck || IsGuideUnused();
}

bool PopupLose::IsGuideUnused() const {
    return Prefs().GetInt(tutorialView->viewname) == TutorialView1::kNotArmed;
}

void PopupLose::ReportLevelLost() {
    FirebaseAnalyticsManager::I().winrate(ToText(GameManager::I().Fight().TotalLevel()), "lose", "");
}

// A lost team battle sends both events.
void PopupLose::ReportLoss() const {
    ReportLevelLost();
    if (IsTeamBattle()) FirebaseAnalyticsManager::I().winrate_3v3(ToText(GameManager::I().Fight().map), "lose", "");
}

bool PopupLose::IsReadyForOffers() const {
    return GameManager::I().GetTotalLevel() >= kOffersFromLevel;
}

void PopupLose::OfferSaleIfDue() {
    // Only the popups that show count: a loss cut short before this one counts for its missions alone.
    const int losses = SaturatingAdd(Prefs().GetInt(kLossesSinceOfferKey), 1);
    // Saved even when no sale follows, so losses add up during the lessons and below total level
    // 6. The first loss after that can then bring the sale at once. The saturating sum keeps such
    // a long count from overflowing.
    Prefs().SetInt(kLossesSinceOfferKey, losses);
    // Read after Show has called OnShow on the guide, so a guide started by this very popup can
    // hold the sale back.
    const bool isLearning = TutorialFlags::isTutorial() || tutorialView->isTutorialRunning;
    if (losses < kLossesPerOffer || isLearning || !IsReadyForOffers()) return;
    Prefs().SetInt(kLossesSinceOfferKey, 0);
    ShowRandomSale();
}

void PopupLose::OnHome() {
    if (IsTeamBattle()) return TakeBreakAndLeaveFor(ViewIndex::ArenaView, std::make_shared<ArenaParams>(true));
    TakeBreakAndLeaveFor(ViewIndex::MenuView);
}

void PopupLose::OnReplay() {
    if (IsTeamBattle()) return OfferReplay3vs3();
    OfferReplay(CampaignPlace::Selected());
}

// While the guide runs, the click completes it, arms the guide of the shop and leaves through
// LeaveFor instead of TakeBreakAndLeaveFor. The shop's guide is armed before the popup leaves for
// that view.
void PopupLose::OnUpgrade() {
    if (!tutorialView->isTutorialRunning) return TakeBreakAndLeaveFor(ViewIndex::ShopView);
    PlayClick();
    tutorialView->OnTutorialComplete();
    TutorialView1::Arm("ShopView");
    LeaveFor(ViewIndex::ShopView);
}

void PopupLose::OnSpine() {
    TakeBreakAndLeaveFor(ViewIndex::CasinoView);
}

void PopupLose::OnConvert() {
    PlayClick();
    DialogManager::Show(DialogIndex::PopupConvert);
}

// The button also answers while its images are grey, and then explains the lock.
void PopupLose::OnTalents() {
    PlayClick();
    if (IsOpen(Feature::Talents)) {
        DialogManager::Show(DialogIndex::popupTalent);
    } else {
        ShowMessage(LockedMessage(Feature::Talents));
    }
}

}  // namespace vq
