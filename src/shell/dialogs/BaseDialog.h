#pragma once

#include "shell/Params.h"
#include "shell/common/Owed.h"
#include "shell/dialogs/DialogIndex.h"
#include "shell/language/LocalizeMono.h"

namespace vq {

class ClipPlayer;

/// The base of every stacked dialog. An override of `Awake`, `OnEnable` or `OnDisable` must call this one's.
///
/// A dialog that shows owed goods holds them while they are on show; as it closes, and before it is shown anew, it
/// pays whatever its landings have not, so no dialog pays on its own account.
class BaseDialog : public LocalizedPanel {
public:
    static void describe(Schema<BaseDialog>& schema);

    /// Once for each showing. Plays the clip "Open" when there is one.
    virtual void Setup(std::shared_ptr<DialogParams> params);
    /// After `Setup`, and again whenever the dialog is uncovered: grant nothing here.
    virtual void WalkIn() { FollowLanguage(); }
    virtual void WalkOut() { StopFollowingLanguage(); }
    /// While this holds, the dialog cannot be hidden.
    virtual bool IsTutorial() { return false; }
    /// The back key, while this is the current dialog and no guide runs: hides it, unless `isSkipDevice`.
    virtual void OnBackKey();
    /// For a close button: a click, and then `DialogManager::Hide`.
    void Close();

    /// Goods that this showing shows, to be paid as it closes unless they have landed by then.
    void Hold(const Owed& goods) { held.Hold(goods); }
    void Hold(const std::vector<Owed>& goods) { held.Hold(goods); }
    /// Pays all that it still holds.
    void PayOffHeld() { held.PayOff(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Raised on every deactivation. The dialog is pooled, so use `Set` or `SubscribeOnce` unless it is meant to stay.
    Event<> onClose;
    DialogIndex dialogID = DialogIndex::None;
    bool isShow = false;
    bool isSkipDevice = false;

protected:
    Ref<Object> contentRect;
    Ref<ClipPlayer> anim;

private:
    OwedHold held;
};

}  // namespace vq
