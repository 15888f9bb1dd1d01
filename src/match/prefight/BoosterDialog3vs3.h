#pragma once

#include "match/prefight/PreFightDialog.h"
#include "match/prefight/Squad.h"
#include "platform/render/Sprite.h"

namespace vq {

class Button;
class HeroUIManager;
class SelectHeroItem;

/// Stands before a 3v3 boss fight: the player picks a squad of three, and pays a boss ticket.
class BoosterDialog3vs3 : public PreFightDialog {
public:
    static void describe(Schema<BoosterDialog3vs3>& schema);

    void WalkIn() override;
    void WalkOut() override;
    void OnNext() override;

    /// Empties a slot.
    void OnBtnChange(int id);
    void OnClickHeroCard(SelectHeroItem& tile);

private:
    bool Accepts(const DialogParams& params) const override;
    void FillGrid();
    void ShowSlot(int slot, int hero);
    /// Marks the squad's tiles, and lights the play button when it is complete.
    void CheckPlay();
    void ChangeSquad(const Squad& changed);
    /// Says why not, if the squad cannot fight.
    bool CanFight();

    Ref<Button> btnPlay;
    Sprite sprPlayNormal;
    Sprite sprPlayGray;
    Refs<HeroUIManager> heroUIManagers;
    Refs<Button> btnChangeHeros;
    Refs<Object> objEmptySlots;
    Refs<SelectHeroItem> selectHeroItems;
    Ref<Text> txtTickets;
};

}  // namespace vq
