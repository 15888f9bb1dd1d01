/*
 * Keeps one reward and draws it into whichever parts the template has. Show stores a new reward
 * and activates the card, and OnEnable redraws whenever the card comes back, which also covers a
 * reward set in the template.
 */
#include "shell/common/RewardCard.h"

#include "platform/scene/Schema.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"

namespace vq {

VQ_COMPONENT(RewardCard);

void RewardCard::describe(Schema<RewardCard>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(reward, icon, txtValue, txtName, fragmentBadge, graded);
}

void RewardCard::Show(const Reward& shown) {
    // Stored before activation, because OnEnable draws from it.
    reward = shown;
    object().SetActive(true);
    Draw();
}

void RewardCard::ShowAll(const Refs<RewardCard>& cards, const std::vector<Reward>& rewards) {
    for (int i = 0; i < Count(cards); ++i) {
        if (InRange(i, rewards)) {
            cards[i]->Show(rewards[i]);
        } else {
            SetActive(cards[i], false);
        }
    }
}

void RewardCard::OnEnable() {
    Draw();
}

void RewardCard::Draw() {
    if (!reward) return;
    if (icon) icon->sprite = reward->Icon();
    if (txtValue) txtValue->SetText(reward->AmountText());
    if (txtName) txtName->SetText(reward->Name());
    SetActive(fragmentBadge, reward->kind == CurrencyType::FRAGMENT);
    for (const Ref<Image>& image : graded) {
        const std::string& path = image->sprite.path;
        // Cuts off the palette of an earlier draw, so "ui/card:grade2" becomes "ui/card" before
        // the new grade is added. Without a colon, find gives npos and substr keeps the whole
        // path.
        image->sprite = InGrade(path.substr(0, path.find(':')), reward->Grade());
    }
}

}  // namespace vq
