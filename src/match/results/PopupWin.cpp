#include "match/results/PopupWin.h"

#include <utility>

#include "data/match/GameManager.h"
#include "data/match/LessonFlags.h"
#include "data/player/DataManager.h"
#include "data/tables/Campaign.h"
#include "heroes/cards/PopupShowCardHeroParams.h"
#include "match/guides/TutorialView1.h"
#include "match/hud/InGameGUI.h"
#include "match/results/GrowthHints.h"
#include "match/results/RewardParams.h"
#include "match/results/StarRewardBar.h"
#include "match/results/StarTally.h"
#include "platform/scene/Schema.h"
#include "platform/storage/Preferences.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClipPlayer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "shell/BootGameManager.h"
#include "shell/audio/AudioManager.h"
#include "shell/common/RewardCard.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/services/AdsManager.h"
#include "shell/services/FirebaseAnalyticsManager.h"
#include "shell/veils/GlobalGUI.h"

namespace vq {

namespace {

constexpr const char* kSource = "PopupWin";
constexpr const char* kIntroductionOverKey = "tutorial_complete";
constexpr int kIntroductionEndsAtLevel = 2;
constexpr float kCoinFlightSeconds = 2;

/// Never stored.
struct WinsSinceVideo {
    int countWin = 0;
};

void ReportIntroductionOver() {
    if (Prefs().HasKey(kIntroductionOverKey)) return;
    FirebaseAnalyticsManager::I().tutorial_complete();
    Prefs().SetInt(kIntroductionOverKey, 1);
}

/// Something is over the popup: a dialog opened from it, such as the shop, or the veil of a load leaving the battle.
bool IsCovered() {
    const Ref<LoadMainMenu>& veil = GlobalGUI::I().loadMainMenu;
    return DialogManager::ShownDialog() || (veil && veil->object().ActiveSelf());
}

}  // namespace

VQ_COMPONENT(PopupWin);

void PopupWin::describe(Schema<PopupWin>& schema) {
    schema.Base<ResultPopup>();
    VQ_FIELDS(anim, txtLevel, imgStarsWin, objStarsEarned, imgConditions, txtCoinReward, txtGemReward, imgCoin, imgGem,
              objGemReward, objHeroReward, starBar, btnX2, btnNoThank, txtNext, txtXCoin, objIconVideo,
              objUpgradeHeroNote, tutorialView, tutorialGamePlay, tutorialTalent, objx2Button, objUpgrade);
    VQ_HANDLERS(OnX2, OnNoThank, OnEventUpStarReward, OnHome, OnReplay, OnNext, OnUpgrade);
}

void PopupWin::Earn(bool isLuckyPickFirst) {
    isEarned = true;
    isOnBar = false;
    isTutorial = TutorialFlags::isTutorial();
    won = isTutorial ? CampaignPlace{} : CampaignPlace::Selected();
    dif = GameManager::I().dif();
    isStars = InGameGUI::I().Stars();
    isFirstWin = !DataManager::I().GetCompletedLevel(won.level, dif, won.map);
    const int wins = ++Shared<WinsSinceVideo>().countWin;
    prize = isTutorial ? WinPrize::OfTutorial() : WinPrize::Of(won, isFirstWin, wins);
    coins = held.Hold(Reward::Coins(prize.coins).Owe(kSource));
    gems = held.Hold(Reward::Gems(prize.gems).Owe(kSource));
    // Under the tag that the card's reveal has always reported them with.
    card = held.Hold(prize.HasCard() ? Reward::Fragments(prize.hero, prize.fragments).Owe(kCardSource) : Owed{});
    // Before the bundle is drawn, for it grows with the furthest chapter that this win reaches.
    if (!isTutorial) ReachLevel(NextPlace(won, dif), dif);
    if (!isLuckyPickFirst) PutStarsOnBar();
}

void PopupWin::PutStarsOnBar() {
    // After the prize is owed, for the bundle's draw counts the card that it owes.
    isOnBar = true;
    onBar = vq::PutStarsOnBar(won, dif, isStars, isTutorial);
    for (const std::shared_ptr<DealtCards>& bundle : onBar.bundles) held.Hold(bundle->Cards());
}

std::shared_ptr<DealtCards> PopupWin::OpenLeftBundle() {
    // Emptied in the step that its chest leaves the bar and its cards are owed, so a kill leaves the one or the other.
    DataManager::I().SetStarReward(0);
    std::shared_ptr<DealtCards> bundle = DealStarBundle();
    held.Hold(bundle->Cards());
    return bundle;
}

void PopupWin::Show() {
    // A lesson's win is earned here, in the step that ends the lesson, so that a killed lesson is fought again.
    if (!isEarned) Earn();
    isEarned = false;
    // In the step that the lucky pick closes.
    if (!isOnBar) PutStarsOnBar();
    Open(MenuSoundIndex::POPUP_WIN);
    isShown = true;
    starBar->ShowStarReward(onBar.before);
    if (isTutorial) {
        FinishTutorial();
    } else {
        AdvanceCampaign();
    }

    ShowStars();
    ShowReward();
    gems->PayOffFrom(imgGem->Position());
    anim->Play("Reward");
}

void PopupWin::AdvanceCampaign() {
    FirebaseAnalyticsManager& analytics = FirebaseAnalyticsManager::I();
    analytics.hero_profile(GameManager::I().player(), won.TotalText());
    analytics.winrate(won.TotalText(), "win", "");
    if (won.level == kIntroductionEndsAtLevel) ReportIntroductionOver();
    NextPlace(won, dif).Select();
    txtLevel->SetText(Format("{0} {1}", won.Number(), Localize(Chapters().at(won.map).name)));
}

void PopupWin::FinishTutorial() {
    SetActive(objIconVideo, !FirebaseRemote::I().isTutorial_SkipAd());
    won.Select();
    Prefs().SetInt(BootGameManager::kTutorialWonKey, 1);
    txtLevel->SetKey("Result.TrainingDone");
}

void PopupWin::ShowStars() {
    for (int star = 0; star < kStarsPerLevel; ++star) {
        imgStarsWin.at(star)->grey = !isStars[star];
        imgConditions.at(star)->grey = !isStars[star];
        SetActive(objStarsEarned.at(star), isStars[star]);
    }
}

void PopupWin::ShowReward() {
    txtCoinReward->SetText(ToText(coins->Content().amount));
    txtGemReward->SetText(ToText(gems->Content().amount));
    txtNext->SetText(Format("x{0}", prize.multiplier));
    txtXCoin->SetText(ToText(prize.MultipliedCoins()));
    SetActive(objGemReward, gems->Content().amount > 0);
    SetActive(objHeroReward, prize.HasCard());
    objGemReward->Parent()->Get<Layout>().Arrange();
    if (!prize.HasCard()) return;
    // Until its reveal the card gives away only its grade.
    objHeroReward->Show(card->Content());
    objHeroReward->icon->sprite = {"icons/question"};
    objHeroReward->txtName->SetKey("Result.HeroCard");
}

void PopupWin::OnX2() {
    if (isTutorial && FirebaseRemote::I().isTutorial_SkipAd()) return Multiply();
    AdsManager::I().ShowRewardBasedVideo("X2_Win", {this, [this](bool isRewarded) {
                                                        if (isRewarded) Multiply();
                                                    }});
}

void PopupWin::Multiply() {
    if (hasChosen) return;
    // Owed in the step that the video pays; a kill before it leaves the refusal's coins.
    coins->OweMore(prize.MultipliedCoins() - prize.coins);
    txtCoinReward->SetText(ToText(coins->Content().amount));
    Shared<WinsSinceVideo>().countWin = 0;
    OnNoThank();
}

void PopupWin::OnNoThank() {
    if (!std::exchange(hasChosen, true)) StartSequence(CheckFreeCard());
}

Sequence PopupWin::CheckFreeCard() {
    btnX2->interactable = false;
    btnNoThank->interactable = false;
    coins->PayOffFrom(imgCoin->Position());
    co_await Seconds(kCoinFlightSeconds);
    if (prize.HasCard()) {
        // The card turns over on the popup, not over what was opened in the meantime; should the popup be left from
        // there, it pays the card as it switches off.
        while (IsCovered()) co_await NextFrame();
        RevealCard();
    } else {
        anim->Play("ShowStarReward");
    }
    SetActive(objUpgradeHeroNote, AnyHeroCanGrow());
}

void PopupWin::RevealCard() {
    const auto goOn = [this] {
        objHeroReward->Show(card->Content());
        if (IsLive()) anim->Play("ShowStarReward");
    };
    BaseDialog* reveal =
        DialogManager::Show(DialogIndex::PopupShowCardHero, std::make_shared<PopupShowCardHeroParams>(*card));
    if (!reveal) return goOn();
    reveal->onClose.Clear();
    reveal->onClose.SubscribeOnce(this, goOn);
}

void PopupWin::OnEventUpStarReward() {
    StartSequence(IEUpStarReward());
}

Sequence PopupWin::IEUpStarReward() {
    if (!onBar.IsAnyNew() && onBar.before >= StarTally::starRequiteKey) {
        co_await starBar->OpenBundle(OpenLeftBundle());
    }
    // The same stars as the win's step put on the bar, played over one by one.
    StarTally bar{onBar.before};
    for (int star = 0; star < kStarsPerLevel && onBar.IsAnyNew(); ++star) {
        const bool isFull = bar.Take(onBar.isNew[star]);
        if (onBar.isNew[star]) {
            co_await starBar->Collect(imgStarsWin[star]->object().Position(),
                                      isFull ? StarTally::starRequiteKey : bar.stars);
        }
        if (isFull && InRange(bar.bundles - 1, onBar.bundles)) {
            co_await starBar->OpenBundle(onBar.bundles[bar.bundles - 1]);
        }
    }
    anim->Play("End");
    StartGuides();
    AskOrOffer();
}

void PopupWin::Claim() {
    if (!std::exchange(isShown, false)) return;
    DataManager& data = DataManager::I();
    if (!isTutorial && GameManager::I().GetTotalLevel() > 0) data.SetCompletedLevel(won.level, dif, won.map);
    data.ClearCacheLevelWin();
}

}  // namespace vq
