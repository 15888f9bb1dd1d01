#pragma once

#include "platform/scene/Component.h"
#include "platform/services/Advertising.h"

namespace vq {

class Image;
class Text;

/// The modal card that stands in for an advertisement. It counts down on real time; closing it sooner skips it.
class AdCard : public Component {
public:
    static void describe(Schema<AdCard>& schema);

    /// Puts a card on top of everything, until the player closes it.
    static void Show(AdKind kind);

    void Update() override;
    void OnPicture();
    void OnClose();

private:
    void Refresh();

    float rewardedSeconds = 5;
    float interstitialSeconds = 2;
    Ref<Text> txtCountdown;
    Ref<Image> imgProgress;
    Refs<Object> whenRewarded;  ///< Only on a card that pays.
    Refs<Object> whileCounting;
    Refs<Object> whenDone;

    float seconds = 0;
    float secondsLeft = 0;
    bool closed = false;
};

}  // namespace vq
