#pragma once

#include <string>

#include "shell/common/Owed.h"
#include "shell/dialogs/DialogIndex.h"

namespace vq {

class BaseDialog;

/// A prize for the reward dialog, before it is owed. Each class below fixes the kind, and whether a video is offered
/// by default.
struct RewardDialogParams {
    RewardDialogParams(Reward reward, std::string location, bool isX2)
        : reward(reward), location(std::move(location)), isX2(isX2) {}

    Reward reward;
    std::string location;  ///< The source tag.
    bool isX2;             ///< Offer the same again for a video.
};

/// What the reward dialog opens with: goods that the step which paid for them has owed. The dialog only shows them
/// and pays them off.
struct OwedRewardParams : DialogParams {
    OwedRewardParams(Owed goods, bool isX2) : goods(std::move(goods)), isX2(isX2) {}

    Owed goods;
    bool isX2;
};

struct BuyZeniDialogParams : RewardDialogParams {
    BuyZeniDialogParams(int zeni, std::string location, bool isX2 = false)
        : RewardDialogParams(Reward::Coins(zeni), std::move(location), isX2) {}
};

struct GemDialogParams : RewardDialogParams {
    GemDialogParams(int value, std::string location, bool isX2 = true)
        : RewardDialogParams(Reward::Gems(value), std::move(location), isX2) {}
};

struct CommonKeyDialogParams : RewardDialogParams {
    CommonKeyDialogParams(int value, std::string location, bool isX2 = true)
        : RewardDialogParams({CurrencyType::KEY_COMMON, value}, std::move(location), isX2) {}
};

struct EpicKeyDialogParams : RewardDialogParams {
    EpicKeyDialogParams(int value, std::string location, bool isX2 = true)
        : RewardDialogParams({CurrencyType::KEY_EPIC, value}, std::move(location), isX2) {}
};

struct TicketSpinDialogParams : RewardDialogParams {
    TicketSpinDialogParams(int value, std::string location, bool isX2 = false)
        : RewardDialogParams({CurrencyType::TICKET_SPIN, value}, std::move(location), isX2) {}
};

struct HeroFragmentDialogParams : RewardDialogParams {
    HeroFragmentDialogParams(int id, int value, std::string location, bool isX2 = true)
        : RewardDialogParams(Reward::Fragments(id, value), std::move(location), isX2) {}
};

struct StoneDialogParams : RewardDialogParams {
    StoneDialogParams(int id, int value, std::string location, bool isX2 = false)
        : RewardDialogParams(Reward::Stones(id, value), std::move(location), isX2) {}
};

/// Owes the prize, in the step that pays or earns it, then opens the reward dialog on it, and answers the dialog.
BaseDialog* ShowReward(const RewardDialogParams& prize);
inline BaseDialog* ShowReward(Reward reward, std::string location, bool isX2) {
    return ShowReward({reward, std::move(location), isX2});
}
/// Opens the reward dialog on goods owed earlier, as a wheel's prize is when the wheel stops.
BaseDialog* ShowReward(Owed goods, bool isX2);

}  // namespace vq
