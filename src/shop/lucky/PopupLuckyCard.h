#pragma once

#include "platform/scene/Component.h"
#include "shell/common/Reward.h"

namespace vq {

class Button;
class ClipPlayer;
class LuckyCardItem;
class Text;

/// After the first win over a boss: three prizes, of which one is free and the others cost a video each.
/// The HUD activates it, and waits until it has hidden itself.
class PopupLuckyCard : public Component {
public:
    static void describe(Schema<PopupLuckyCard>& schema);
    /// Gems, stones and fragments, for the selected level.
    static std::vector<Reward> DrawPrizes();
    /// Draws the prizes in the step of the win that offers them, before the win's own prize: what it deals when shown.
    void Draw();

    void OpenChest();
    void OnClose();

    void OnEnable() override;

private:
    void Deal();
    void OnOpenCard();
    Sequence Leave();

    Refs<LuckyCardItem> cardItems;
    Ref<Object> objHint;  ///< Until the free pick is spent.
    Ref<Text> txtNote;
    Ref<Button> btnClose;
    Ref<ClipPlayer> skeletonGraphic;
    std::string animOpen;
    std::vector<Reward> prizes;  ///< Drawn and not dealt yet.
};

}  // namespace vq
