#pragma once

#include "shell/Params.h"
#include "shell/language/LocalizeMono.h"
#include "shell/views/ViewIndex.h"

namespace vq {

/// The base of every full-screen menu. Its template is content/ui/views/<ViewIndex name>.xml.
/// `ViewManager` calls `Setup`, `PreWalkIn`, `WalkIn`, `WalkedIn`, and later `PreWalkOut`, `WalkOut`, `WalkedOut`.
class View : public LocalizedPanel {
public:
    static void describe(Schema<View>& schema);

    /// The back button, and the back key when nothing else is open.
    virtual void OnBack() {}
    /// Shows the double-currency badges while that sale runs.
    virtual void Setup(std::shared_ptr<ViewParams> params);
    virtual void Refresh() {}
    virtual bool PreWalkIn() { return true; }
    virtual bool PreWalkOut() { return true; }
    /// Also lifts the screen-change veil.
    virtual void WalkedIn();
    virtual void WalkedOut();
    /// These two answer the seconds that their animation takes.
    virtual float WalkIn() { return 0; }
    virtual float WalkOut() { return 0; }
    virtual void OnShowChest();

    /// For the back key: closes a panel of the screen's own, and answers whether one was open.
    virtual bool CloseOpenPanel() { return false; }
    /// The back key, once no guide or dialog has taken it: closes an open panel, or else goes back.
    virtual void OnBackKey();
    virtual bool TakesBackKey() const { return true; }

    void OnShowPacks();
    void OnShowGemPacks();
    void OnShowCoinPacks();
    void OnShowTicket();
    void SwitchingView() {}

    ViewIndex viewID = ViewIndex::None;

private:
    Refs<Object> objX2;
};

/// The blank screen, which leaves the back key to the battle beneath it.
class EmptyView : public View {
public:
    bool TakesBackKey() const override { return false; }
};

}  // namespace vq
