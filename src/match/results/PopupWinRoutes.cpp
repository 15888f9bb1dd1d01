// The end of the win popup: its guides and offers, and its ways onward.

#include "data/match/GameManager.h"
#include "data/player/DataManager.h"
#include "match/guides/TutorialView1.h"
#include "match/prefight/BoosterParams.h"
#include "match/results/PopupWin.h"
#include "platform/storage/Preferences.h"
#include "shell/audio/AudioManager.h"
#include "shell/common/Navigation.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/services/FirebaseRemote.h"
#include "shop/offers/RandomSale.h"

namespace vq {

namespace {

constexpr const char* kWinsSinceOfferKey = "popupwin.counter";
constexpr int kChestGuideLevel = 1;
constexpr int kTalentGuideLevel = 5;
constexpr int kOffersFromLevel = 3;
constexpr int kMostRatingRequests = 2;

// Arms the guide under its own viewname and shows it at once, whereas the guides of later screens
// are only armed by name.
void ArmAndShow(TutorialView1& guide) {
    TutorialView1::Arm(guide.viewname);
    guide.OnShow();
}

}  // namespace

void PopupWin::StartGuides() {
    if (isTutorial) ArmAndShow(*tutorialGamePlay);
    // Winning a cleared level again brings no further guide. On a first win the level total
    // selects at most one pair: a guide armed for the menu and one shown here right away.
    if (!isFirstWin) return;
    const int totalLevel = GameManager::I().GetTotalLevel();
    if (totalLevel == kChestGuideLevel) {
        TutorialView1::Arm("MenuToChest");
        ArmAndShow(*tutorialView);
    } else if (totalLevel == kTalentGuideLevel) {
        TutorialView1::Arm("MenuGoTalent");
        ArmAndShow(*tutorialTalent);
    }
}

void PopupWin::AskOrOffer() {
    const GameManager& match = GameManager::I();
    // The count is stored at each call, whatever is offered. If ShowPackInGame gives 3, the fourth
    // win is the first to pass. A rating request takes that turn without resetting the count, so
    // the sale stays due for the next win; a level total below 3 postpones it in the same way.
    const int wins = Prefs().GetInt(kWinsSinceOfferKey) + 1;
    Prefs().SetInt(kWinsSinceOfferKey, wins);
    const bool asksForRating = !isTutorial && match.isLevelBoss(won.level) && HasStorePage() &&
                               DataManager::I().saveData.ratingCounter <= kMostRatingRequests;
    if (asksForRating) {
        DialogManager::Show(DialogIndex::RatingDialog);
    } else if (wins > FirebaseRemote::I().ShowPackInGame() && match.GetTotalLevel() >= kOffersFromLevel) {
        Prefs().SetInt(kWinsSinceOfferKey, 0);
        ShowRandomSale();
    }
}

void PopupWin::OnHome() {
    tutorialView->Advance();
    tutorialTalent->Advance();
    TakeBreakAndLeaveFor(ViewIndex::MenuView);
}

void PopupWin::OnReplay() {
    // A won lesson offers no replay: the button goes to the menu, and without the interstitial
    // that OnHome may show.
    if (isTutorial) {
        PlayClick();
        return LeaveFor(ViewIndex::MenuView);
    }
    // Committed first, so that the dialog previews what a cleared level pays.
    Claim();
    // The place is passed explicitly because Show has already moved the selection on to the next
    // one. Claim runs only once per showing, so OnDisable will not commit the win again.
    OfferReplay(won);
}

void PopupWin::OnNext() {
    PlayClick();
    if (tutorialGamePlay->Advance()) TutorialView1::Arm("BoosterDialog");
    const auto next = std::make_shared<BoosterDialogParams>();
    next->eType = BoosterDialogParams::EType::NEXT;
    // Read from won, as the selection already points past the level just fought.
    next->isBackToWorldMap = won.EndsChapter();
    DialogManager::Show(DialogIndex::BoosterDialog, next);
}

void PopupWin::OnUpgrade() {
    TakeBreakAndLeaveFor(ViewIndex::ShopView);
}

}  // namespace vq
