/*
 * Fills the prompt dialogs and runs what their buttons promise. `Setup` takes the caller's typed
 * parameters through `OrEmpty` and, where buttons carry actions, keeps them in `shown`; a button
 * handler later closes the dialog and then runs the action kept there. The rating dialog instead
 * records the answer in the saved data.
 */
#include "shell/dialogs/MessageDialogs.h"

#include "data/player/DataManager.h"
#include "platform/device/Device.h"
#include "platform/scene/Schema.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "shell/audio/AudioManager.h"
#include "shell/common/Navigation.h"
#include "shell/common/Prompts.h"
#include "shell/dialogs/DialogManager.h"

namespace vq {
namespace {

/// At this count the player is not asked again.
constexpr int kRated = 3;

// Answers a copy, so the dialog does not lean on the caller's object afterwards. When `ParamsAs`
// yields nothing, the result is default-made: empty strings and empty actions.
template <class Params>
Params OrEmpty(const std::shared_ptr<DialogParams>& params) {
    const auto typed = ParamsAs<Params>(params);
    return typed ? *typed : Params{};
}

/// Takes the action by value, since closing may set the dialog up anew.
void CloseAndRun(BaseDialog& dialog, Action action) {
    // Closed first, so that an action which shows another dialog does not stack it over this one.
    dialog.Close();
    action();
}

}  // namespace

VQ_COMPONENT(MessageDialog);
VQ_COMPONENT(MessageWithOptionDialog);
VQ_COMPONENT(YesNoDialog);
VQ_COMPONENT(ExitGameDialog);
VQ_COMPONENT(RatingDialog);

constexpr float kLaterBesideRate = -138;

void MessageDialog::describe(Schema<MessageDialog>& schema) {
    schema.Base<BaseDialog>();
    VQ_FIELDS(msg);
    VQ_HANDLERS(OnBack);
}

void MessageDialog::Setup(std::shared_ptr<DialogParams> params) {
    msg->SetText(OrEmpty<MessageDialogParams>(params).msg);
}

void MessageWithOptionDialog::describe(Schema<MessageWithOptionDialog>& schema) {
    schema.Base<BaseDialog>();
    VQ_FIELDS(msg, optionText, okText, optionButton, okKey);
    VQ_HANDLERS(OnOption, OnBack);
}

void MessageWithOptionDialog::Setup(std::shared_ptr<DialogParams> params) {
    // Kept whole, because the two actions are needed only when a button is pressed.
    shown = OrEmpty<MessageWithOptionDialogParams>(params);
    msg->SetText(shown.msg);
    optionText->SetText(shown.option);
    // Written in both cases, so the usual label also comes back after an earlier showing replaced
    // it.
    okText->SetText(shown.defaultOption.empty() ? Localize(okKey) : shown.defaultOption);
}

void MessageWithOptionDialog::OnOption() {
    CloseAndRun(*this, shown.OnOptionButton);
}

void MessageWithOptionDialog::OnBack() {
    CloseAndRun(*this, shown.OnBackButton);
}

void YesNoDialog::describe(Schema<YesNoDialog>& schema) {
    schema.Base<BaseDialog>();
    VQ_FIELDS(msg);
    VQ_HANDLERS(OnYes, OnNo);
}

void YesNoDialog::Setup(std::shared_ptr<DialogParams> params) {
    shown = OrEmpty<YesNoDialogParams>(params);
    msg->SetText(shown.msg);
}

void YesNoDialog::OnYes() {
    CloseAndRun(*this, shown.OnYesOption);
}

void YesNoDialog::OnNo() {
    CloseAndRun(*this, shown.OnNoOption);
}

void ExitGameDialog::describe(Schema<ExitGameDialog>& schema) {
    schema.Base<BaseDialog>();
    VQ_HANDLERS(OnOK, OnCancel);
}

void ExitGameDialog::OnOK() {
    ThisDevice().Quit();
}

void RatingDialog::describe(Schema<RatingDialog>& schema) {
    schema.Base<BaseDialog>();
    VQ_FIELDS(btnRate, btnLater);
    VQ_HANDLERS(OnYes, OnNo);
}

void RatingDialog::Setup(std::shared_ptr<DialogParams> params) {
    BaseDialog::Setup(std::move(params));
    const bool canRate = HasStorePage();
    btnRate->SetActive(canRate);
    // With a store page "later" goes to x = -138, without one to 0. Both are set outright, since
    // an earlier showing may have left the other.
    btnLater->SetLocalPosition({canRate ? kLaterBesideRate : 0, btnLater->LocalPosition().y});
}

void RatingDialog::OnYes() {
    AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
    DialogManager::Hide();
    // Stored before the store page opens, as the player may not come back to the game.
    DataManager::I().saveData.ratingCounter = kRated;
    DataManager::I().SaveGameData();
    OpenStorePage();
}

void RatingDialog::OnNo() {
    // From 0, three refusals bring the counter to `kRated`, which a single yes sets outright.
    ++DataManager::I().saveData.ratingCounter;
    Close();
    ShowMessage(Localize("Rating.Thanks"));
}

}  // namespace vq
