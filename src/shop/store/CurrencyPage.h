#pragma once

#include "platform/core/Event.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace vq {

class Button;
class CountdownTask;
class Image;
class Text;
struct RewardDialogParams;

/// What the coins page and the gems page share: a free amount for a video, and the wait between two of them.
class CurrencyPage : public Component {
public:
    static void describe(Schema<CurrencyPage>& schema);

protected:
    /// `readyLabel` is what the button reads once the wait is over.
    void ShowFreeVideo(const CountdownTask& wait, const std::string& readyLabel);
    /// Pays `prize` and starts the wait, if the video is watched to its end.
    void PlayFreeVideo(std::string_view placement, CountdownTask& wait, const RewardDialogParams& prize);

private:
    Ref<Image> img_bg_btnFreeVideo;
    Ref<Text> txt_btnFreeVideo;
    Sprite sprite_bg_normal;
    Sprite sprite_bg_hightlight;
    Ref<Object> objDongHo2;    ///< The clock, shown while waiting.
    Refs<Object> objNoteFree;  ///< Shown when the wait is over.
};

}  // namespace vq
