/*
 * Declares a view that holds references to its scene objects and no hero id of its own. The
 * carousel owns the selection, and both the button handlers and the effect's callbacks ask it
 * through Selected. The public handlers are bound to the scene, while the private ones answer the
 * carousel and the effect player.
 */
#pragma once

#include <array>

#include "data/Enums.h"
#include "heroes/roster/InforHero.h"
#include "platform/render/Sprite.h"
#include "shell/views/View.h"

namespace vq {

class Button;
class ClipPlayer;
class HeroStage;
struct Refusal;
class ShopItem;
class SnapList;
class TutorialView1;
class UnlockStats;

/// The heroes screen: browse the cast, unlock a hero, raise its level and pick whom to play.
/// ShopViewDisplay.cpp draws it; ShopView.cpp answers its buttons.
class ShopView : public View {
public:
    static void describe(Schema<ShopView>& schema);

    void Setup(std::shared_ptr<ViewParams> params) override;
    bool PreWalkIn() override;
    void WalkedIn() override;
    void WalkedOut() override;
    void Refresh() override;
    void OnBack() override;
    // Answers true if the unlock banner was open and has now been closed.
    bool CloseOpenPanel() override;

    // These five are registered by name in describe, so a rename has to be made in both places.
    void OnSelectHero();
    void UnlocFighter(CurrencyType currency);
    void OnUpgradeHero();
    void OnRankup();
    void OnShowInfoRank();

private:
    // Asks the carousel on each call; two calls with a wait between them can name different
    // heroes.
    int Selected() const;
    void OnSelectItem();
    void RefuseLevelUp(const Refusal& refusal);
    void Celebrate(const char* clip);
    void OnEventFxUpgrade(const std::string& event);
    void OnComplete(const std::string& clip);
    // Runs across frames and uses the view's members after each wait, so the view must outlive it.
    Sequence IEWaitShowUnlockUltraSkill();

    void ShowCards();
    void ShowUnlockButtons(int id);
    void ShowGrowthButtons(int id);

    Ref<SnapList> magnetic;
    Refs<ShopItem> shopItems;
    Ref<HeroStage> stage;
    Ref<Text> txtName;
    Ref<Text> txtElement;
    // Held by value, which is why its header is included above while the other widgets are only
    // declared.
    InforHero inforHero;
    Ref<UnlockStats> stats;
    Ref<Object> objButtonSelect;
    Ref<Object> objPlayed;

    Ref<FragmentBar> obj_fragment;
    Ref<Button> btnBuyFragment;
    Ref<Button> btnBuy;
    Ref<Button> btnUnlockTicket;
    Refs<Text> txtGemUnlock;  ///< On the gem button and on the ticket button.
    Ref<Text> txtButtonUnlockFragment;
    Ref<Image> imgButtonUnlockFragment;
    Sprite sprite_unlock_default;
    Sprite sprite_unlock_highlight;

    Ref<Button> btnUpgrade;
    Ref<Text> txtCostUpgrade;
    Ref<Image> imgUpgradeCurrency;
    std::array<Sprite, 2> iconCurrencys;  ///< Coins, anything else.
    Ref<Button> btnRankup;
    Ref<Object> objStones;
    Ref<Text> txtStoneRankUp;
    Ref<Image> imgStoneIcon;
    Ref<Image> imgStoneProgress;
    Ref<Object> objMaxRank;
    Ref<Object> objMaxLevel;

    // Plays "uprank" or "update" followed by "end", and lies at "rest" when the screen is set up.
    Ref<ClipPlayer> fxUpgrade;
    // Hidden when the effect's "end" clip completes.
    Ref<Object> objBlackPanel;
    Ref<TutorialView1> tutorialView;
    Ref<Object> tfButtonBack;
};

}  // namespace vq
