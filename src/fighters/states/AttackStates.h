#pragma once

#include "fighters/states/FighterState.h"

namespace vq {

/// One step of the combo: a lunge that stops when its blow lands or is blocked.
class AtkComboState : public FighterState {
public:
    AtkComboState(Fighter& fighter, int comboIndex)
        : FighterState(fighter, StateID::AtkComboStateID), comboIndex(comboIndex) {}

    void EnterState() override;
    void ExitState() override;

protected:
    const AtkStateData& Data() const { return Stats().atkData.at(comboIndex); }
    void OnAttackNews(const AtkReloadParam& news) override { outcome = news; }
    void Act() override;

    const int comboIndex;
    AtkReloadParam outcome;

private:
    float speed = 0;
    Vec2 direction;
};

/// The strong dash: a charge that turns into a heavy blow at the signal that it has made contact.
class SuperMoveState : public FighterState {
public:
    explicit SuperMoveState(Fighter& fighter) : FighterState(fighter, StateID::SuperMoveStateID) {}

    void EnterState() override;
    void ExitState() override { ShowTrail(false); }

protected:
    void OnSignal() override;
    void Act() override;

    bool IsOver() const { return runTime > (isHitOP ? Data().endAtkTime : Data().endMoveTime); }

    bool isHitOP = false;

private:
    const SuperMoveData& Data() const { return Stats().superMoveData; }

    float speed = 0;
    Vec2 direction;
};

/// A ki shot, from each hand in turn.
class NormalMoveState : public FighterState {
public:
    explicit NormalMoveState(Fighter& fighter) : FighterState(fighter, StateID::NormalMoveStateID) {}

    void LoadData() override;
    bool CanEnterState() const override { return fighter.KI() >= Data().kiCost; }
    void EnterState() override;
    void ExcuseState() override;
    void ExitState() override { isLeftHand = !isLeftHand; }
    /// Another shot, paid anew, without leaving the state.
    void ResetMove();

protected:
    bool IsOver() const { return runTime > Data().endTime; }
    /// The animation of the hand whose turn it is.
    const std::string& HandAnimation() const { return isLeftHand ? Data().anim0 : Data().anim1; }
    virtual std::string ShotAnimation() const { return HandAnimation(); }

private:
    const NormalMoveData& Data() const { return Stats().normalMoveData; }

    bool isLeftHand = false;
    bool isSpawnParticle = false;
    bool isSpawnProjectile = false;
};

}  // namespace vq
