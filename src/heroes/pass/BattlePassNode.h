#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace vq {

class Button;
class Image;
class Text;

struct BattlePassNodeValue {
    Sprite icon;
    int value = 0;
};

/// Whether a node's reward on the premium or the free track can be claimed now.
bool IsPassGiftDue(int id, bool isPass);

/// One step of the battle pass, with a reward on each track. Template: ui/pass/Node.
class BattlePassNode : public Component {
public:
    static void describe(Schema<BattlePassNode>& schema);

    void Show(int id, const BattlePassNodeValue& freeValue, const BattlePassNodeValue& passValue);
    Button& ClaimButton(bool isPass) const { return *(isPass ? btnPassClaim : btnFreeClaim); }
    /// Plays the claim on one track, and answers where its reward starts from.
    Vec2 Celebrate(bool isPass);

private:
    Ref<Image> imgStar;
    Sprite spStarNormal;
    Sprite spStarHighlight;
    Ref<Object> objPassLock;
    Ref<Image> imgPassItem;
    Ref<Image> imgFreeItem;
    Ref<Text> txtItemPassValue;
    Ref<Text> txtItemFreeValue;
    Ref<Button> btnPassClaim;
    Ref<Button> btnFreeClaim;
    Ref<Object> objPassClaimed;
    Ref<Object> objFreeClaimed;
    Ref<Object> objNotiPass;
    Ref<Object> objNotiFree;
};

}  // namespace vq
