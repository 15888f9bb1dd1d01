#pragma once

#include <memory>
#include <optional>

#include "data/Enums.h"
#include "data/SingletonMono.h"
#include "platform/scene/Prefab.h"
#include "shell/common/Owed.h"
#include "shell/dialogs/BaseDialog.h"

namespace vq {

struct GiftItem;
class PopupLanguage;
class PopupWinTournament;
class ToolTip;
class ToolTipItem;
class UIPooling;

/// Stacks the dialogs over the screen, and hosts the popups and fly-to effects that lie over them.
/// Every operation may be called from inside any dialog's callbacks.
class DialogManager : public SingletonMono<DialogManager> {
public:
    static void describe(Schema<DialogManager>& schema);

    /// Answers the dialog, or null when it has no template.
    static BaseDialog* Show(DialogIndex dialogID, std::shared_ptr<DialogParams> params = {});
    /// Closes the language popup, or else a text tooltip, or else the current dialog.
    static void Hide();
    /// Refused unless `dialog` is the current one.
    static void Hide(BaseDialog* dialog) { HideAndRun(dialog, nullptr); }
    static void HideAndRun(BaseDialog* dialog, Action callback);
    /// The top of the stack; when that is empty, the dialog hidden last, if any.
    static BaseDialog* CurrentDialog() { return I().currentDialog.Get(); }
    /// The top of the stack, or null.
    static BaseDialog* ShownDialog();
    const Refs<BaseDialog>& Stack() const { return dialogStack; }

    bool HasPopupLanguage() const;
    void ShowPopupLanguage(Action callback);
    void HidePopupLanguage();
    /// Inside `within` if given.
    void ShowToolTip(Vec2 pos, const std::string& title, const std::string& info, Action hide, float hideTime,
                     std::optional<Rect> within = {});
    void ShowToolTipItem(Vec2 pos, const GiftItem& item, Action hide, float hideTime);
    /// Closes the text tooltip, and answers whether it was open.
    bool IsCloseToolTip();
    void ShowPopupWinTournament(const Owed& round);

    /// Up to ten icons fly from a canvas point to the counter of the goods' kind, and each pays off its share as it
    /// lands; a kind without icons is paid at once. See `Owed::PayOffFrom`.
    void Fly(const Owed& goods, Vec2 from, Action oneDone = {}, Action allDone = {});
    /// Some of its icons are still on their way.
    bool IsFlying(const Owed& goods) const;

    /// Pays whatever is still owed, in flight or not.
    void OnQuit() override;

    /// Runs once, after the next hide.
    Action hideAction;
    /// The counters of the currency bar, which keeps them up to date.
    Vec2 vtTargetCoin{140, 318};
    Vec2 vtTargetDiamond{350, 318};
    Vec2 vtTargetTicketSpin{-70, 318};
    Vec2 vtTargetDogtag{-70, 318};

private:
    friend class BaseDialog;

    /// Owed goods on their way to a counter, which its icons pay off as they land. The icons own it.
    struct Claim {
        Owed goods;
        int piecesLeft = 0;
        int unit = 0;
        Action oneDone;
        Action allDone;
    };
    /// What a kind's icons look like, and the counter they fly to.
    struct Flight {
        CurrencyType kind;
        Prefab DialogManager::*effect;
        Vec2 DialogManager::*target;
    };
    static const Flight kFlights[];

    void Dismiss(BaseDialog& dialog);
    void Unstack(const BaseDialog& dialog);
    void ChooseCurrent();
    /// The popup of this template, made on first use and moved to the front.
    template <class Popup>
    Popup& InFront(Ref<Popup>& popup, const Prefab& prefab);
    void Land(Claim& claim);

    Ref<UIPooling> dialog_Pool;
    Refs<BaseDialog> dialogStack;  ///< May hold a dialog twice.
    Ref<BaseDialog> currentDialog;
    Ref<BaseDialog> settingUp;  ///< Inside its `Setup`, so not on the stack yet.
    Ref<BaseDialog> walkingOut;
    int showings = 0;

    Prefab popupLanguage;
    Ref<PopupLanguage> languageChoice;
    Ref<ToolTip> toolTip;
    Ref<ToolTipItem> toolTipItem;
    Ref<PopupWinTournament> popupWinTournament;

    Prefab fxClaimCoin;
    Prefab fxClaimDiamond;
    Prefab fxClaimTicketSpin;
    Prefab fxClaimDogtag;
    std::vector<std::weak_ptr<Claim>> inAir;  ///< The claims whose icons were sent off; landed or gone, they lapse.
};

}  // namespace vq
