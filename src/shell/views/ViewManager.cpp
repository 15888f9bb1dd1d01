/*
 * Walks from one full-screen menu to the next. The static calls end in `Switch`, which records the
 * request, updates the back stack and starts a `Walk`: the old screen walks out and returns to the
 * pool, then the next is spawned, set up and walked in. A newer request stops the walk in
 * progress, and the counter `requests` covers a request made from inside a walk.
 */
#include "shell/views/ViewManager.h"

#include "match/popups/PopupRevive.h"
#include "platform/core/EnumNames.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Schema.h"
#include "shell/UIPooling.h"
#include "shell/common/BackKeyRule.h"
#include "shell/dialogs/DialogManager.h"
#include "shop/gifts/OnlineParams.h"

namespace vq {
namespace {

// Where a new screen waits, far out of sight, from its spawning until `WalkIn` puts it at the
// origin.
constexpr Vec2 kStandByPos{-1000000, 0};

}  // namespace

VQ_COMPONENT(ViewManager);

void ViewManager::describe(Schema<ViewManager>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(currentViewIndex, view_Pool, tfMedal);
}

void ViewManager::SwitchView(ViewIndex viewID, std::shared_ptr<ViewParams> params, Action switchAction) {
    I().Switch(viewID, std::move(params), std::move(switchAction));
}

void ViewManager::SwitchPrevious(std::shared_ptr<ViewParams> params, Action switchAction) {
    if (!I().stackView.empty()) SwitchView(I().stackView.back(), std::move(params), std::move(switchAction));
}

// With [MenuView, EmptyView] and MenuView as default, the blank screen on top is passed over; as
// MenuView is not the top, this counts as a step forward and the screen being left is pushed.
void ViewManager::SwitchPrevious(ViewIndex viewDefault) {
    const std::vector<ViewIndex>& stack = I().stackView;
    SwitchView(stack.empty() || stack.back() == ViewIndex::EmptyView ? viewDefault : stack.back());
}

void ViewManager::BackEmptyWithView(ViewIndex viewID, std::shared_ptr<ViewParams> params, Action switchAction) {
    // Cleared before the switch, which then pushes the screen being left: from ShopView with
    // [MenuView, ArenaView] to MenuView, the stack ends as [ShopView].
    I().stackView.clear();
    SwitchView(viewID, std::move(params), std::move(switchAction));
}

void ViewManager::RefreshView() {
    if (View* view = I().CurrentView()) view->Refresh();
}

void ViewManager::ShowRevive() {
    if (!popupRevive) popupRevive = Instantiate({"ui/Popup/PopupRevive"}, &object()).Get<PopupRevive>();
    popupRevive->OnShow();
}

void ViewManager::OnResetPopup() {
    if (popupRevive) popupRevive->object().Destroy();
    popupRevive = nullptr;
}

void ViewManager::ShowPopupDailyGift() {
    DialogManager::Show(DialogIndex::OnlineAndFreeDialog, std::make_shared<OnlineParams>(OnlineTab::DAILY));
}

void ViewManager::Awake() {
    StartSequence(ShowFirstScreen());
}

Sequence ViewManager::ShowFirstScreen() {
    // Waits out the frame, so that a screen requested meanwhile wins over the default one.
    co_await EndOfFrame();
    if (view_Pool && requests == 0) Switch(currentViewIndex, nullptr, nullptr);
}

void ViewManager::Switch(ViewIndex viewID, std::shared_ptr<ViewParams> params, Action action) {
    walk.Stop();
    currentViewIndex = viewID;
    paramSwitchView = std::move(params);
    switchAction = std::move(action);
    // Going back from ShopView with [MenuView] pops MenuView and does not push ShopView, or the
    // two would lead to each other for ever.
    if (!stackView.empty() && stackView.back() == viewID) {
        stackView.pop_back();
    } else if (currentView) {
        stackView.push_back(currentView->viewID);
    }
    const int request = ++requests;
    const TimerHandle started = StartSequence(Walk(request));
    // A screen's `Setup` may call `Switch` before `StartSequence` returns. The inner call has then
    // stored its own handle in `walk`, which must stay, so this outer walk is stopped instead.
    if (request == requests) {
        walk = started;
    } else {
        started.Stop();
    }
}

Sequence ViewManager::Walk(int request) {
    if (currentView) co_await WalkOut();
    if (PrepareNext() && request == requests) co_await WalkIn();
}

Sequence ViewManager::WalkOut() {
    currentView->PreWalkOut();
    co_await RealSeconds(currentView->WalkOut());
    currentView->WalkedOut();
    co_await NextFrame();
    currentView->SwitchingView();
    co_await NextFrame();
    view_Pool->Despawn(std::exchange(currentView, nullptr)->object());
    co_await NextFrame();
}

bool ViewManager::PrepareNext() {
    // Left over when a screen asked for another switch during its own `Setup`.
    if (nextView) view_Pool->Despawn(nextView->object());
    const std::string_view name = EnumName(currentViewIndex);
    const Object* screen = view_Pool->Spawn(name);
    nextView = screen ? screen->Find<View>() : nullptr;
    if (!nextView) {
        LogError("[ViewManager] Not found {}", name);
        return false;
    }
    nextView->object().at = kStandByPos;
    // A screen that fails half-way is still shown, so that the veil lifts and its back button works.
    Guarded([this] { nextView->Setup(paramSwitchView); });
    return true;
}

Sequence ViewManager::WalkIn() {
    // Screen and action are kept in locals, because a switch from inside `WalkedIn` replaces the
    // members. `viewID` is set before any hook runs, since `Switch` pushes it on the stack.
    const Ref<View> view = currentView = std::exchange(nextView, nullptr);
    const Action arrived = switchAction;
    view->viewID = currentViewIndex;
    view->object().at = {};
    view->PreWalkIn();
    co_await RealSeconds(view->WalkIn());
    if (view->TakesBackKey()) ListenForBackKey(*view, {view.Get(), &View::OnBackKey});
    Guarded([&] { view->WalkedIn(); });
    arrived();
}

}  // namespace vq
