#pragma once

#include "data/SingletonMono.h"
#include "shell/views/View.h"

namespace vq {

class PopupRevive;
class UIPooling;

/// Shows one screen at a time and keeps the back stack. A switch takes a few steps, also while the game is frozen.
class ViewManager : public SingletonMono<ViewManager> {
public:
    static void describe(Schema<ViewManager>& schema);

    /// `switchAction` runs when the new screen has walked in. A switch to the top of the back stack is a step back.
    static void SwitchView(ViewIndex viewID, std::shared_ptr<ViewParams> params = {}, Action switchAction = {});
    /// Does nothing when the back stack is empty.
    static void SwitchPrevious(std::shared_ptr<ViewParams> params, Action switchAction);
    /// To `viewDefault` when the stack is empty or has the blank screen on top.
    static void SwitchPrevious(ViewIndex viewDefault);
    /// Clears the back stack first.
    static void BackEmptyWithView(ViewIndex viewID, std::shared_ptr<ViewParams> params = {}, Action switchAction = {});
    static void RefreshView();

    /// Null between two screens.
    View* CurrentView() const { return currentView.Get(); }
    const std::vector<ViewIndex>& BackStack() const { return stackView; }

    void ShowRevive();
    void OnResetPopup();
    void ShowPopupDailyGift();

    void Awake() override;

    ViewIndex currentViewIndex = ViewIndex::EmptyView;
    Ref<Object> tfMedal;  ///< Where the daily missions' medals fly to.

private:
    Sequence ShowFirstScreen();
    void Switch(ViewIndex viewID, std::shared_ptr<ViewParams> params, Action action);
    Sequence Walk(int request);
    Sequence WalkOut();
    bool PrepareNext();
    Sequence WalkIn();

    Ref<UIPooling> view_Pool;
    Ref<View> currentView;
    Ref<View> nextView;
    std::vector<ViewIndex> stackView;
    std::shared_ptr<ViewParams> paramSwitchView;
    Action switchAction;
    TimerHandle walk;
    int requests = 0;  ///< Tells a walk that a screen has asked for another switch from inside it.
    Ref<PopupRevive> popupRevive;
};

}  // namespace vq
