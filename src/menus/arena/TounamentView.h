/*
 * Holds the tournament screen's scene references, its ticket desk and the prizes on offer, while
 * the bracket itself stays in the player's data.
 */
#pragma once

#include <array>

#include "data/player/Tournament.h"
#include "menus/arena/TicketDesk.h"
#include "menus/arena/TounamentNode.h"
#include "shell/common/Reward.h"
#include "shell/views/View.h"

namespace vq {

class Button;
class HeroUIManager;
class RewardCard;

/// The tournament's bracket, from which each round is fought, and the champion's prize.
class TounamentView : public View {
public:
    static void describe(Schema<TounamentView>& schema);

    void Setup(std::shared_ptr<ViewParams> params) override;
    void WalkedIn() override;
    void WalkedOut() override;
    bool CloseOpenPanel() override;
    void OnBack() override;

    void OnPlay();
    void OnRestart();
    void OnShopHero();
    void OnHelp();
    void OnCloseHelp() { SetActive(objHelp, false); }
    void OnNoThank();
    void OnX2Reward();

private:
    void LoadTournamentSprite();
    void TournamentChecking();
    Sequence IEShowWin();
    Sequence OnDisableWin();
    void OnVideoClosed(bool isEarned);
    // Multiplies the prizes by `factor`, and does nothing unless the prize is still due.
    void PayPrize(int factor);

    // Drawn by index against the record's rounds and places, so neither may outnumber the
    // record's; the last round needs two places for the winner's face.
    std::vector<TounamentRoundUI> tounaments;
    std::array<Sprite, TournamentData::kRounds> icon_default;  ///< Behind the places of a round not yet reached.
    Ref<Text> txtRound;
    Ref<Image> imgWinner;
    Ref<Object> objWinner;
    Ref<Button> btnPlay;
    Ref<Button> btnRestart;
    Ref<Object> objHelp;
    TicketDesk desk;

    Ref<Object> objChampion;
    Ref<HeroUIManager> champion;
    Refs<RewardCard> prizeCards;
    Ref<Button> btnX2;
    Ref<Button> btnNoThank;
    // Filled when the champion panel opens, and read when it is paid.
    std::vector<Reward> prizes;
};

}  // namespace vq
