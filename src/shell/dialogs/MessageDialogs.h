#pragma once

#include "shell/dialogs/BaseDialog.h"

namespace vq {

class Text;

// shell/common/Prompts.h shows these in one line. Parameters of the wrong type give an empty message.

struct MessageDialogParams : DialogParams {
    std::string msg;
};

struct MessageWithOptionDialogParams : DialogParams {
    std::string msg;
    Action OnOptionButton;
    Action OnBackButton;
    std::string option;
    std::string defaultOption;  ///< The main button's label; empty keeps the template's.
};

struct YesNoDialogParams : DialogParams {
    std::string msg;
    Action OnYesOption;
    Action OnNoOption;
};

/// A message with one button.
class MessageDialog : public BaseDialog {
public:
    static void describe(Schema<MessageDialog>& schema);

    void Setup(std::shared_ptr<DialogParams> params) override;
    void OnBack() { Close(); }

private:
    Ref<Text> msg;
};

/// A message with a second button that leads somewhere.
class MessageWithOptionDialog : public BaseDialog {
public:
    static void describe(Schema<MessageWithOptionDialog>& schema);

    void Setup(std::shared_ptr<DialogParams> params) override;
    void OnBackKey() override { OnBack(); }
    void OnOption();
    void OnBack();

private:
    Ref<Text> msg;
    Ref<Text> optionText;
    Ref<Text> okText;
    Ref<Object> optionButton;
    std::string okKey;  ///< The main button's usual label.
    MessageWithOptionDialogParams shown;
};

class YesNoDialog : public BaseDialog {
public:
    static void describe(Schema<YesNoDialog>& schema);

    void Setup(std::shared_ptr<DialogParams> params) override;
    void OnYes();
    void OnNo();

private:
    Ref<Text> msg;
    YesNoDialogParams shown;
};

class ExitGameDialog : public BaseDialog {
public:
    static void describe(Schema<ExitGameDialog>& schema);

    void OnOK();
    void OnCancel() { Close(); }
};

/// Asks the player to rate the game.
class RatingDialog : public BaseDialog {
public:
    static void describe(Schema<RatingDialog>& schema);

    /// Without a store page there is nothing to rate on, so only "later" is offered.
    void Setup(std::shared_ptr<DialogParams> params) override;
    void OnYes();
    void OnNo();

private:
    Ref<Object> btnRate;
    Ref<Object> btnLater;
};

}  // namespace vq
