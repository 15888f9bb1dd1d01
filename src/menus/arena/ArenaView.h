#pragma once

#include "menus/arena/TicketDesk.h"
#include "shell/views/View.h"

namespace vq {

class Button;
class Skeleton;
class TabStrip;

/// The hub of the two ticket modes, each on a tab: the tournament, and the chapters' 3v3 boss teams.
class ArenaView : public View {
public:
    static void describe(Schema<ArenaView>& schema);

    void Awake() override;
    void Setup(std::shared_ptr<ViewParams> params) override;
    void WalkedIn() override;
    void OnBack() override;

    void OnToggle(int tab);
    void OnNextTournament();
    void OnNext3vs3();
    void OnSelectDif(int dif);
    void OnChangeBoss3vs3(bool isNext);

private:
    void OnShowBoss();
    void ShowTeam(bool isOpen);
    void ShowRewards();

    Ref<TabStrip> tabs;
    TicketDesk tournamentDesk;
    TicketDesk bossDesk;

    Ref<Text> txtTitle3vs3;
    Ref<Text> txtBossName;
    Ref<Text> txtDif3vs3;
    Ref<Image> imgChapter;
    Refs<Skeleton> team;
    Ref<Object> objLock;
    Ref<Button> btnPrevBoss;
    Ref<Button> btnNextBoss;
    Ref<Button> btnPrevDif;
    Ref<Button> btnNextDif;
    Ref<Object> objTicketReward;  ///< For the first win.
    Ref<Object> objGemReward;     ///< For later ones.
    Ref<Text> txtRewardCount;
    Ref<Text> txtRewardRate;

    int dif3vs3 = 0;
    int currenMap3vs3 = 0;
};

}  // namespace vq
