#pragma once

#include "shell/dialogs/BaseDialog.h"

namespace vq {

class PopupPackCombo;

/// Pages through the combo packs that have not been taken yet, and closes when there is none.
class PopupCombo : public BaseDialog {
public:
    static void describe(Schema<PopupCombo>& schema);

    /// A weighted draw among `packs`, which favours the starter pack in a player's first days.
    static int RandomPack(const std::vector<int>& packs);

    void Setup(std::shared_ptr<DialogParams> params) override;
    /// Chooses the page anew.
    void OnShow();
    void OnNext() { Turn(1); }
    void OnPrev() { Turn(-1); }
    void OnBack();
    void Update() override;

    Event<> OnPurchased;          ///< A pack's contents have all been handed out.
    Refs<PopupPackCombo> popups;  ///< By pack number.

private:
    int ChoosePosition() const;
    void Turn(int pages);
    void ShowPage();
    void OnCheckButton();

    Ref<Object> objNext;
    Ref<Object> objPrev;

    std::vector<int> listIDPack;  ///< The packs on offer, ascending.
    int idFlag = 0;               ///< The position in that list.
    int idPack = -1;              ///< The preferred pack, kept from one opening to the next.
};

}  // namespace vq
