#pragma once

#include "platform/scene/Component.h"

namespace vq {

class Button;
class Image;
class Text;

/// The offer of a second life in a battle. It freezes the game, and counts down in real time.
class PopupRevive : public Component {
public:
    static constexpr int kGemPrice = 100;
    static constexpr float kOfferSeconds = 10;
    /// Not 0 once the first offer, which is free, has been made.
    static constexpr const char* kSeenKey = "revive.tut";

    static void describe(Schema<PopupRevive>& schema);

    void OnShow();
    void OnFree();
    void OnFreeRevival();
    void OnGem();
    void OnVideo();
    void OnNoThank();

    void Update() override;
    void OnDisable() override { Time().scale = 1; }

private:
    void ShowChoices();
    Sequence AllowRefusal();
    void OnVideoClosed(bool isRewarded);
    void Revive();
    void GiveUp();

    Ref<Image> imgProgress;
    Ref<Text> txtTimer;
    Ref<Button> btnNoThank;
    Ref<Button> btnRevive;
    Ref<Button> btnReviveGem;
    Ref<Button> btnFree;
    Ref<Object> btnFreeRevival;
    Ref<Text> txtGem;
    Ref<Text> txtFreeRevival;
    Ref<Text> txtDesc;
    Ref<Image> imgHero;
    Ref<Object> objTutorial;
    Ref<Object> objNormal;
    float timer = kOfferSeconds;
    bool isPause = true;  ///< The countdown is held while a choice is carried out.
};

}  // namespace vq
