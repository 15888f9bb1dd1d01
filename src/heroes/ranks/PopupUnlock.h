#pragma once

#include "shell/dialogs/BaseDialog.h"

namespace vq {

struct HandedOutHero;
class Button;
class HeroDataRecord;
class HeroStage;
class Image;

/// Shows a hero that its giver has handed out: a new one with its celebration, one that the player owned already as
/// the card of the fragments that it became. Answers the dialog that shows it, or null.
BaseDialog* ShowHandedOut(const HandedOutHero& given);

/// Celebrates a rank-up or a new hero, and cannot be closed until it has. It only shows: whoever gives a hero has
/// handed it out (`HandOut`) in the step of the gift, before this opens.
class PopupUnlock : public BaseDialog {
public:
    static void describe(Schema<PopupUnlock>& schema);

    void Setup(std::shared_ptr<DialogParams> params) override;
    void WalkIn() override;
    void OnBack();

private:
    void ShowStats(const HeroDataRecord& hero) const;
    void OnEventFxUpgrade(const std::string& event);
    void OnComplete(const std::string& clip);

    Ref<HeroStage> stage;
    Ref<ClipPlayer> skeletonFx;
    Ref<ClipPlayer> anim_showinfo;  ///< "Hide" puts the name and the stats away, and "Show" brings them in.
    Ref<Button> btnBack;
    Ref<Text> txtName;
    Ref<Text> txtDmg;
    Ref<Text> txtHp;
    Ref<Text> txtKI;
    Ref<Text> txtSpeed;
    Ref<Text> txtRank;
    Ref<Text> txtLevel;
    Ref<Image> imgRank;
    int ID = 0;
    bool isRankup = false;
    bool hasBegun = false;
};

}  // namespace vq
