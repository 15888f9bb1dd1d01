#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace vq {

class Button;
class ClipPlayer;
class Image;
class Text;

struct BlueprintItem {
    int id = 0;  ///< The hero.
    int value = 0;
};

/// The widgets of a card that lies face up. Only `objReward` must be there.
struct BlueprintCard {
    static void describe(Schema<BlueprintCard>& schema);

    void Show(const BlueprintItem& item) const;
    void Show(const BlueprintItem& item, Vec2 position) const;
    void Off() const { objReward->SetActive(false); }

    Ref<Object> objReward;
    Ref<Image> imgRewardRank;
    Ref<Image> imgRewardIcon;
    Ref<Image> imgRewardCardBg;
    Ref<Text> txtRewardValue;
};

/// The player turns one of several cards and finds a hero's blueprint, which is shown but not credited.
/// No menu leads here. Template: ui/Popup/PopupBlueprint.
class PopupBlueprint : public Component {
public:
    static constexpr int fragToUnlock = 10;

    static void describe(Schema<PopupBlueprint>& schema);

    void Show(Action closed);
    /// Turns one of the face-down cards; only the first call does.
    void OpenCard(int card);
    void OnEventReward();
    /// Offers a drawn hero who has fragments enough, or else closes.
    void CheckUnlockCharacter();
    void OnUnlockCharacter();
    void OnVideoAds();
    void OnClose();

    std::vector<BlueprintItem> rewardItems;

private:
    Action onClose;
    Ref<ClipPlayer> anim;
    Refs<Object> cards;
    Ref<Button> btnVideoAds;
    Ref<Button> btnExit;
    Ref<Button> btnUnlock;
    BlueprintCard rewardCard;
    BlueprintCard unlockCard;
    int unlockCharId = 0;
    bool isOpen = false;
};

}  // namespace vq
