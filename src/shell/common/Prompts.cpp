/*
 * Builds the parameters for the two message dialogs and opens them through DialogManager.
 * ShowNotEnough is a ready-made ShowOption whose text names the missing currency. The result is
 * null when the dialog could not be shown.
 */
#include "shell/common/Prompts.h"

#include "platform/text/Localization.h"
#include "shell/common/Navigation.h"
#include "shell/common/Reward.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/MessageDialogs.h"

namespace vq {

BaseDialog* ShowMessage(std::string message) {
    const auto params = std::make_shared<MessageDialogParams>();
    params->msg = WithLineBreaks(std::move(message));
    return DialogManager::Show(DialogIndex::MessageDialog, params);
}

BaseDialog* ShowOption(std::string message, std::string option, Action onOption, Action onBack) {
    const auto params = std::make_shared<MessageWithOptionDialogParams>();
    params->msg = WithLineBreaks(std::move(message));
    params->option = std::move(option);
    params->OnOptionButton = std::move(onOption);
    params->OnBackButton = std::move(onBack);
    return DialogManager::Show(DialogIndex::MessageWithOptionDialog, params);
}

BaseDialog* ShowNotEnough(CurrencyType currency, Action go, std::string_view optionKey) {
    // Any currency but gems leads to the coin page.
    const ShopPanel page = currency == CurrencyType::GEM ? ShopPanel::GEMS : ShopPanel::COINS;
    // The page is captured by value because the button is pressed after this function has
    // returned.
    if (!go) go = {&DialogManager::I(), [page] { OpenShop(page); }};
    // Only the kind matters for the name, so the reward is built with its default amount of 0.
    return ShowOption(Localize("Heroes.NotiValue", Reward{currency}.Name()), Localize(optionKey), std::move(go));
}

}  // namespace vq
