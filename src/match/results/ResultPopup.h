#pragma once

#include <memory>

#include "match/results/CampaignWin.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "shell/common/Owed.h"
#include "shell/views/ViewIndex.h"

namespace vq {

class HeroUIManager;
enum class MenuSoundIndex;

/// What the popups after a fight share: their opening, the ways out of the battle, and the prize that they hold while
/// it lands, which is paid as the popup switches off if it has not landed by then. Template: ui/results/Result.
class ResultPopup : public Component {
public:
    static void describe(Schema<ResultPopup>& schema);

    void OnShowCoinPacks();
    void OnShowGemPacks();

    void OnDisable() override { held.PayOff(); }

protected:
    /// Switches the popup on, with the fielded hero beside it and a jingle in place of the music.
    void Open(MenuSoundIndex jingle);
    /// The back key, when no guide or dialog has taken it.
    virtual void OnBackKey() {}

    /// Leaves the battle for a screen of the main scene, and switches the popup off.
    void LeaveFor(ViewIndex view, std::shared_ptr<ViewParams> params = {});
    /// A route button: the same after a click and an interstitial, if one is due.
    void TakeBreakAndLeaveFor(ViewIndex view, std::shared_ptr<ViewParams> params = {});
    static void OfferReplay(CampaignPlace place);
    static void OfferReplay3vs3();

    OwedHold held;

private:
    Ref<HeroUIManager> hero;
};

}  // namespace vq
