#pragma once

#include <string>
#include <vector>

#include "shell/dialogs/BaseDialog.h"

namespace vq {

class Button;
class Text;

/// The settings dialog. Each switch has an on and an off mark, and the one that shows is its button.
class SettingView : public BaseDialog {
public:
    static void describe(Schema<SettingView>& schema);

    void Setup(std::shared_ptr<DialogParams> params) override;

    void OnSoundChange(bool shownOn);
    void OnMusicChange(bool shownOn);
    void OnVibrateChange(bool shownOn);
    void OnNotificationChange(bool shownOn);
    void OnShowTableLang();
    void OnSelectLang(int id);
    void OnFB();
    void OnClose();
    void OnCredit() {}
    void OnGiftCode() {}

private:
    void ShowSwitches();
    void ShowLanguage();

    Ref<Object> objSoundOn, objSoundOff;
    Ref<Object> objMusicOn, objMusicOff;
    Ref<Object> objVibrateOn, objVibrateOff;
    Ref<Object> objNotificationOn, objNotificationOff;
    Ref<Button> btnBack;
    Ref<Object> objSocial;
    Ref<Text> txtCountryCurrent;
    std::vector<std::string> languageNames;  ///< In the order of the language popup.
};

}  // namespace vq
