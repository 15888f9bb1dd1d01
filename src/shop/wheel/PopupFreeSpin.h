#pragma once

#include "match/results/RewardConfig.h"
#include "platform/scene/Component.h"
#include "shell/common/Owed.h"

namespace vq {

class Button;
class CardItem2;
class ClipPlayer;
class PrizeWheel;
class Text;

/// One spin for a video, after a lost fight. The HUD activates it and waits until it has switched itself off.
/// Template: ui/wheel/FreeSpin.
class PopupFreeSpin : public Component {
public:
    static void describe(Schema<PopupFreeSpin>& schema);

    void OnSpineVideo();
    void OnBack();

    void OnEnable() override;

    std::vector<RewardConfig> configHero;  ///< By segment, as are the tiles.
    Refs<CardItem2> cardItem;

private:
    enum class Stage { Offered, Watching, Spinning, Rewarded, Closing };

    void OnVideoClosed(bool isRewarded);
    /// Hands the wheel's prize on to the dialog that shows it.
    void ShowPrize(const Owed& prize);
    void ShowRemaining();

    Ref<PrizeWheel> wheel;
    Ref<Button> btnVideo;
    Ref<Button> btnClose;
    Ref<Text> txtRemainingValue;
    Ref<ClipPlayer> animator;

    Stage stage = Stage::Offered;
};

}  // namespace vq
