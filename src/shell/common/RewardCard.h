#pragma once

#include "platform/scene/Component.h"
#include "shell/common/Reward.h"

namespace vq {

class Image;
class Text;

/// Shows one reward: its icon on a card in its grade's colour, with the amount. Template: ui/kit/RewardCard.
class RewardCard : public Component {
public:
    static void describe(Schema<RewardCard>& schema);

    /// Also activates the card.
    void Show(const Reward& shown);
    /// Shows the rewards on the first cards, and hides the cards that are left over.
    static void ShowAll(const Refs<RewardCard>& cards, const std::vector<Reward>& rewards);

    void OnEnable() override;

    std::optional<Reward> reward;  ///< A template can set one that never changes.
    // Each of these may be absent.
    Ref<Image> icon;
    Ref<Text> txtValue;
    Ref<Text> txtName;
    Ref<Object> fragmentBadge;
    Refs<Image> graded;  ///< Pictures that take the grade's palette.

private:
    void Draw();
};

}  // namespace vq
