#pragma once

#include <optional>

#include "shell/dialogs/BaseDialog.h"

namespace vq {

class Button;
class Image;
class TalentNode;
class Text;
class TutorialView1;

/// The talents. An upgrade is bought with coins, and a roulette shows the talent that gains it: the talent is drawn and
/// its level stored with the payment, and its node shows the old level until the roulette stops there.
class PopupTalent : public BaseDialog {
public:
    static void describe(Schema<PopupTalent>& schema);

    void Setup(std::shared_ptr<DialogParams> params) override;
    void WalkIn() override;
    void WalkOut() override;
    void OnDisable() override;

    void OnUpgrade();
    /// Refused while the roulette runs.
    void Close();
    void CloseResult();

private:
    void LoadUpgrade();
    void ExplainNoSlot();
    void OnRandomTalent();
    void SetSpinning(bool value);
    Sequence IESpin(int target);
    Sequence PlaySounSpin();
    /// Moves the light on by one node, and answers the wait before the next move.
    Wait Step(float seconds);
    void OnScaleNode(int id, bool up);
    /// Shows the drawn talent's new level on its node.
    void ShowUpgrade();
    void ShowTalentUpgrade(int id);

    Ref<Object> tfButtonBack;
    Ref<Object> tfContent;
    Ref<Button> btnUpgrade;
    Ref<Image> imgUpgrade;
    Ref<Object> objCoin;
    Ref<Text> txtCoinUpgrade;
    Ref<Text> txtUpgradeNoti;
    Refs<TalentNode> talentNodes;  ///< By `ETalent`, clockwise from the top.
    Ref<Object> needle;
    Ref<Object> objSpinning;
    Ref<TutorialView1> tutorial;

    Ref<Object> objTalentUpgrade;
    Ref<Image> imgBGTalentUpgrade;
    Ref<Image> imgIconTalentUpgrade;
    Ref<Text> txtTitleTalentUpgrade;
    Ref<Text> txtLevelTalentUpgrade;
    Ref<Text> txtInfoTalentUpgrade;
    Ref<Text> txtOldValueTalentUpgrade;
    Ref<Text> txtValueTalentUpgrade;

    float spinMaxTime = 0.5f;
    float spinMinTime = 0.12f;
    int maxRound = 5;

    std::optional<int> _targetId;  ///< Drawn and upgraded, and not yet shown.
    int steps = 0;                 ///< Of this spin.
    bool isSpin = false;
};

}  // namespace vq
