#pragma once

#include "fighters/states/StateID.h"
#include "fighters/states/StateNews.h"

namespace vq {

/// One state of a fighter. In each step the fighter calls `ExcuseState`, then `CheckNextState`.
class BasicState {
public:
    explicit BasicState(StateID id) : id(id) {}
    BasicState(const BasicState&) = delete;
    BasicState& operator=(const BasicState&) = delete;
    virtual ~BasicState() = default;

    StateID ID() const { return id; }

    /// The fighter's stat asset has changed: prepare what the state will spawn.
    virtual void LoadData() {}
    virtual bool CanEnterState() const { return true; }
    virtual void EnterState() {}
    /// The step's work.
    virtual void ExcuseState() {}
    /// The step's decision: whether to leave, and for what.
    virtual void CheckNextState() {}
    virtual void ExitState() {}

    /// News without content: a reaction restarts, a block or a counter is struck, a strong dash has made contact.
    void ReloadState() { OnSignal(); }
    void ReloadState(const AtkReloadParam& news) { OnAttackNews(news); }
    void ReloadState(const SuperSkillReloadParam& news) { OnSkillNews(news); }

protected:
    virtual void OnSignal() {}
    virtual void OnAttackNews(const AtkReloadParam&) { OnSignal(); }
    /// A skill may still report after its move has ended, so this is never taken for a signal.
    virtual void OnSkillNews(const SuperSkillReloadParam&) {}

private:
    StateID id;
};

/// What a fighter runs until the battle gives it something to do.
class NullState : public BasicState {
public:
    NullState() : BasicState(StateID::NullStateID) {}
};

}  // namespace vq
