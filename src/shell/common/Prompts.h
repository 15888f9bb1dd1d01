#pragma once

#include "data/Enums.h"
#include "platform/core/Event.h"

namespace vq {

class BaseDialog;

// Texts are passed ready to be read. Each function answers its dialog, for whoever wants its `onClose`.

BaseDialog* ShowMessage(std::string message);
BaseDialog* ShowOption(std::string message, std::string option, Action onOption, Action onBack = {});

/// Says that the player has too few coins or gems, and offers the way to more: `go`, or else the shop's page for them.
BaseDialog* ShowNotEnough(CurrencyType currency, Action go = {}, std::string_view optionKey = "Heroes.Go");

}  // namespace vq
