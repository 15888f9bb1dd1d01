#pragma once

#include <string>

#include "shell/common/Reward.h"
#include "shell/dialogs/DialogIndex.h"

namespace vq {

class BaseDialog;

/// What the reward dialog shows and grants. Each class below fixes the kind, and whether a video is offered by default.
struct RewardDialogParams : DialogParams {
    RewardDialogParams(Reward reward, std::string location, bool isX2)
        : reward(reward), location(std::move(location)), isX2(isX2) {}

    Reward reward;
    std::string location;  ///< The source tag.
    bool isX2;             ///< Offer the same again for a video.
    /// The ticket of a reward that the step which paid for it has owed already: the dialog only shows it and pays it
    /// off. Without one, the dialog owes the reward itself as it opens.
    int owed = 0;

    /// Owes the reward now, for a dialog that shows it later, as a wheel does once it stops.
    RewardDialogParams& OweNow();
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

/// Opens the reward dialog, which grants the reward, and answers the dialog.
BaseDialog* ShowReward(const RewardDialogParams& params);
inline BaseDialog* ShowReward(Reward reward, std::string location, bool isX2) {
    return ShowReward({reward, std::move(location), isX2});
}

}  // namespace vq
