/*
 * Shows the stored settings and changes them from button presses. Each switch handler receives the
 * state that its button was showing, stores the opposite, and calls ShowSwitches, which reads all
 * four settings back from DataManager. The marks therefore follow the stored values and are never
 * flipped on their own.
 */
#include "menus/SettingView.h"

#include "data/notifications/GameNotificationsManager.h"
#include "data/player/DataManager.h"
#include "platform/scene/Schema.h"
#include "platform/services/WebPages.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "shell/audio/AudioManager.h"
#include "shell/common/Navigation.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/language/Languages.h"

namespace vq {

namespace {

constexpr std::string_view kSocialPage = "social";

}  // namespace

VQ_COMPONENT(SettingView);

void SettingView::describe(Schema<SettingView>& schema) {
    schema.Base<BaseDialog>();
    VQ_FIELDS(objSoundOn, objSoundOff, objMusicOn, objMusicOff, objVibrateOn, objVibrateOff, objNotificationOn,
              objNotificationOff, btnBack, objSocial, txtCountryCurrent, languageNames);
    VQ_HANDLERS(OnSoundChange, OnMusicChange, OnVibrateChange, OnNotificationChange, OnShowTableLang, OnSelectLang,
                OnFB, OnClose, OnCredit, OnGiftCode);
}

void SettingView::Setup(std::shared_ptr<DialogParams> params) {
    BaseDialog::Setup(std::move(params));
    // The social button shows only when a page is configured under this key.
    SetActive(objSocial, Shared<WebPages>().Has(kSocialPage));
    ShowLanguage();
    ShowSwitches();
}

void SettingView::ShowSwitches() {
    const DataManager& data = DataManager::I();
    // The off mark comes first because the flag serves as the index: false picks entry 0, true
    // entry 1.
    ShowOnly<Object>({objSoundOff, objSoundOn}, data.isSoundOn());
    ShowOnly<Object>({objMusicOff, objMusicOn}, data.isMusicOn());
    ShowOnly<Object>({objVibrateOff, objVibrateOn}, data.isVibrateOn());
    ShowOnly<Object>({objNotificationOff, objNotificationOn}, data.isNotification());
}

void SettingView::ShowLanguage() {
    // `at` throws when the current language has no entry, so languageNames must cover each
    // language that can be chosen.
    txtCountryCurrent->SetText(languageNames.at(languages::Current()));
}

void SettingView::OnSoundChange(bool shownOn) {
    // Stored before the click, unlike in the other handlers, so that the click is played under the
    // new setting.
    DataManager::I().SetIsSoundOn(!shownOn);
    PlayClick();
    ShowSwitches();
}

void SettingView::OnMusicChange(bool shownOn) {
    AudioManager& audio = AudioManager::I();
    PlayClick();
    DataManager::I().SetIsMusicOn(!shownOn);
    // Music that was shown as on is stopped; otherwise the menu track starts, after the new
    // setting has been stored.
    shownOn ? audio.StopMusic() : audio.PlayMusic(MusicIndex::MENU);
    ShowSwitches();
}

void SettingView::OnVibrateChange(bool shownOn) {
    PlayClick();
    DataManager::I().SetIsVibrateOn(!shownOn);
    ShowSwitches();
}

void SettingView::OnNotificationChange(bool shownOn) {
    PlayClick();
    // Goes through the notification manager rather than setting the flag in DataManager, which
    // ShowSwitches then reads.
    GameNotificationsManager::I().SetEnableNotification(!shownOn);
    ShowSwitches();
}

void SettingView::OnShowTableLang() {
    // Hands over ShowLanguage as the callback, so that the popup can have the name here redrawn.
    DialogManager::I().ShowPopupLanguage({this, &SettingView::ShowLanguage});
}

void SettingView::OnSelectLang(int id) {
    languages::Choose(id);
    ShowLanguage();
}

void SettingView::OnFB() {
    PlayClick();
    Shared<WebPages>().Open(kSocialPage);
}

void SettingView::OnClose() {
    BackOutOfDialog();
}

}  // namespace vq
