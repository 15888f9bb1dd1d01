#pragma once

#include <memory>

#include "match/prefight/BoosterParams.h"
#include "platform/scene/Object.h"
#include "shell/dialogs/BaseDialog.h"

namespace vq {

class Text;
class TutorialView1;

/// What the two booster dialogs share: the three boosters, the parameters that last for a scene, and the way into the
/// fight. Template: ui/prefight/PreFight.
class PreFightDialog : public BaseDialog {
public:
    using BoosterType = vq::BoosterType;

    static void describe(Schema<PreFightDialog>& schema);

    void Setup(std::shared_ptr<DialogParams> params) override;
    void WalkIn() override;

    /// The play button.
    virtual void OnNext() = 0;
    void OnBack();
    /// Changes over to the dialog that sells this booster, which comes back here.
    void AdsBoost(int boostType);

protected:
    /// Whether these are this dialog's own kind of parameters.
    virtual bool Accepts(const DialogParams& params) const = 0;
    /// Takes one ticket of the current mode, and answers whether there was one.
    static bool TakeTicket();
    /// Empty once the tournament is over.
    static std::string RoundTitle();
    /// From a battle's result popup to the screen that `GameManager` has been told to open.
    static void LeaveBattle();

    /// The last ones received in this scene; none when the dialog was opened from the menus.
    std::shared_ptr<DialogParams> _params;
    Ref<TutorialView1> tutorialView;
    Ref<Text> txtLevel;

private:
    void UpdateUI();

    Refs<Object> objButtons;  ///< By `BoosterType`, as are the ticks.
    Refs<Object> objTicks;
    Ref<Text> txtBoosterDMG;
    Ref<Text> txtBoosterHp;
    int currentScene = -1;
};

}  // namespace vq
