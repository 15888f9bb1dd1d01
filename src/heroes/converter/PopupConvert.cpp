/*
 * Runs the converter dialog, where fragments of one hero are traded for another's against coins or
 * a video, and two further tabs hand over to `MergeSplitStone`. A tap on a slot decides which slot
 * the next tapped hero fills. Either way of paying must pass the slot and fragment checks before
 * `OnConvertSuccess` takes the fragments and shows the reward. From `WalkIn` until `OnDisable`,
 * item changes redraw the cards, the note and the price. The guide advances with the same taps and
 * can make a coin conversion free.
 */
#include "heroes/converter/PopupConvert.h"

#include "data/player/DataManager.h"
#include "heroes/HeroGrowth.h"
#include "heroes/Refusals.h"
#include "heroes/converter/FragmentCards.h"
#include "heroes/converter/MergeSplitStone.h"
#include "match/guides/TutorialView1.h"
#include "platform/scene/Schema.h"
#include "platform/storage/Preferences.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "shell/audio/AudioManager.h"
#include "shell/common/Navigation.h"
#include "shell/common/Prompts.h"
#include "shell/common/TabStrip.h"
#include "shell/services/AdsManager.h"
#include "shop/rewards/RewardDialogParams.h"

namespace vq {
namespace {

constexpr const char* kSource = "PopupConvert";
constexpr int kGiven = FragmentCard::kFragmentsGiven;
constexpr int kReceived = 3;
constexpr int kGuideHero = 0;

int PriceOfGrade(ERank grade) {
    // Grade values 0 and 1 both cost the minimum of 3000; grade 2 costs 1000 * 2 + 2000 = 4000,
    // and each further grade adds 1000.
    return std::max(3000, 1000 * static_cast<int>(grade) + 2000);
}

}  // namespace

VQ_COMPONENT(PopupConvert);

void PopupConvert::describe(Schema<PopupConvert>& schema) {
    schema.Base<BaseDialog>();
    VQ_FIELDS(cardHero, cardConvert1, cardConvert2, btnBack, btnConvertGold, btnConvertVideo, txtNote, txtCoinConvert);
    VQ_FIELDS(txtTitle, tfBack, tabs, toggles, nameTab, objFragment, mergeSplit, tutorialView);
    VQ_HANDLERS(OnSelectCardConvert, OnSelectCard, OnConvertGold, OnConvertVideo, OnShowCoinPacks, OnShowGemPacks,
                OnBack);
}

int& PopupConvert::idTab() {
    struct NextOpening {
        int tab = kConvert;
    };
    return Shared<NextOpening>().tab;
}

void PopupConvert::Setup(std::shared_ptr<DialogParams>) {
    for (int tab = 0; tab < Count(toggles); ++tab) {
        toggles[tab]->Listen(*this, Format("GoToPanel({0})", tab), [this, tab] { GoToPanel(tab); });
    }
    // The exchange reads the requested tab and puts `kConvert` back in one step, so a request does
    // not carry over to a later opening.
    GoToPanel(std::exchange(idTab(), kConvert));
    cardConvert1->OnReset();
    cardConvert2->OnReset();
    OnSwitchTarget(false);
}

void PopupConvert::WalkIn() {
    BaseDialog::WalkIn();
    if (!IsTutorial()) {
        if (Prefs().GetInt(tutorialView->viewname) == TutorialView1::kNotArmed) PrepareFirstOpening();
        tutorialView->OnShow();
    }
    // Paired with the unsubscribe in `OnDisable`. The refresh that follows draws whatever changed
    // before the dialog began to listen.
    DataManager::I().OnItemChange.Subscribe(this, &PopupConvert::OnRefreshItem);
    OnRefreshItem();
}

void PopupConvert::PrepareFirstOpening() {
    TutorialView1::Arm(tutorialView->viewname);
    // Tops the guide's hero up to the price of one conversion and no further: with 2 held, 5 - 2 =
    // 3 are added, and with 5 or more, none.
    const int missing = kGiven - DataManager::I().GetFragment(kGuideHero);
    if (missing > 0) DataManager::I().AddFragment(kGuideHero, missing, DataManager::kCheat);
}

void PopupConvert::WalkOut() {
    BaseDialog::WalkOut();
    AudioManager::I().PlaySound(MenuSoundIndex::BACK);
}

bool PopupConvert::IsTutorial() {
    return tutorialView->isTutorialRunning;
}

void PopupConvert::Update() {
    // The guide's step changes while the dialog is open, so this is worked out again on each
    // update.
    tutorialView->backKeyAdvances = InRange(tutorialView->idTutorial, tutorialView->tfShowTuts);
}

void PopupConvert::OnDisable() {
    DataManager::I().OnItemChange.Unsubscribe(this);
    StopFollowingLanguage();
    BaseDialog::OnDisable();
}

void PopupConvert::GoToPanel(int tab) {
    tabs->Show(tab);
    // The open tab's own button is switched off, so a tap cannot start the same page over.
    for (int i = 0; i < Count(toggles); ++i) toggles[i]->interactable = i != tab;
    // `at` throws if a tab has no title, so `nameTab` needs an entry for each tab.
    txtTitle->SetKey(nameTab.at(tab));
    SetActive(objFragment, tab == kConvert);
    SetActive(mergeSplit, tab != kConvert);
    if (tab != kConvert) mergeSplit->OnShow(tab == kMerge);
}

void PopupConvert::OnSwitchTarget(bool isTarget) {
    isCardConvertTarget = isTarget;
    cardConvert1->OnSelect(!isTarget);
    cardConvert2->OnSelect(isTarget);
}

void PopupConvert::OnSelectCardConvert(bool isTarget) {
    tutorialView->Advance();
    OnSwitchTarget(isTarget);
}

void PopupConvert::OnSelectCard(int hero) {
    tutorialView->Advance();
    // A card's position in `cardHero` is its hero's id. `OnRefreshItem` relies on the same order.
    for (int i = 0; i < Count(cardHero); ++i) cardHero[i]->OnSelect(i == hero);
    (isCardConvertTarget ? cardConvert2 : cardConvert1)->OnShowData(hero);
    OnRefreshItem();
    PlayClick();
}

void PopupConvert::OnRefreshItem() {
    for (int hero = 0; hero < Count(cardHero); ++hero) cardHero[hero]->OnShow(hero);
    cardConvert1->OnRefresh();
    cardConvert2->OnRefresh();
    // An empty slot gives its letter as the name, so the note reads properly before heroes are
    // chosen.
    txtNote->SetText(Localize("Convert.Desc", kGiven, cardConvert1->Name(), kReceived, cardConvert2->Name()));
    txtCoinConvert->SetText(IsTutorial() ? Localize("Menu.Free") : ToText(coinConvert()));
}

int PopupConvert::coinConvert() const {
    return PriceOfGrade(cardConvert2->Rank());
}

bool PopupConvert::AreSlotsFilled() const {
    if (cardConvert1->IsFilled() && cardConvert2->IsFilled()) return true;
    // Names one empty slot by its letter. When both are empty it is the giving one, since the
    // receiving slot is named only once the first is filled.
    ShowMessage(Localize("Convert.SelectHero", (cardConvert1->IsFilled() ? cardConvert2 : cardConvert1)->Name()));
    return false;
}

bool PopupConvert::HasCoins() const {
    if (DataManager::I().zeni() >= coinConvert()) return true;
    ShowNotEnough(CurrencyType::ZENIE);
    return false;
}

bool PopupConvert::HasFragments() const {
    if (DataManager::I().GetFragment(cardConvert1->ID()) >= kGiven) return true;
    ExplainRefusal(cardConvert1->ID(), {Refusal::Reason::Fragments, kGiven});
    return false;
}

void PopupConvert::OnConvertGold() {
    PlayClick();
    // This is the guide's last step. It ends even on a refusal, since the back key may have skipped a slot.
    const bool isFree = tutorialView->TakeOffer();
    // The order matters, since each check shows its own message and the first failure stops the
    // rest. `isFree` stands before `HasCoins`, so a free conversion neither needs coins nor
    // reports a lack of them. Coins are spent only after all the checks have passed.
    if (!AreSlotsFilled() || !(isFree || HasCoins()) || !HasFragments()) return;
    if (!isFree) DataManager::I().SpendZeni(coinConvert(), kSource);
    OnConvertSuccess();
}

void PopupConvert::OnConvertVideo() {
    if (!AreSlotsFilled() || !HasFragments()) return;
    AdsManager::I().ShowRewardBasedVideo(kSource, {this, &PopupConvert::OnVideoClosed});
}

void PopupConvert::OnVideoClosed(bool isRewarded) {
    // The fragments are counted again because the number held may have changed while the video was
    // showing.
    if (isRewarded && HasFragments()) OnConvertSuccess();
}

void PopupConvert::OnConvertSuccess() {
    AudioManager::I().PlaySound(MenuSoundIndex::OPEN_CARD);
    // The negative amount takes the fragments away. Nothing here checks the count, so callers must
    // have passed `AreSlotsFilled` and `HasFragments` first.
    DataManager::I().AddFragment(cardConvert1->ID(), -kGiven, kSource);
    DataManager::I().UpdateDailyMission(TypeMission::CONVERT_CARD, 1);
    ShowReward(HeroFragmentDialogParams(cardConvert2->ID(), kReceived, kSource));
}

void PopupConvert::OnShowCoinPacks() {
    OpenShop(ShopPanel::COINS);
}

void PopupConvert::OnShowGemPacks() {
    OpenShop(ShopPanel::GEMS);
}

}  // namespace vq
