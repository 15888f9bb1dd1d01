#pragma once

#include "fighters/states/FighterState.h"

namespace vq {

/// Stands still with the arms up. A signal is a hit on the block.
class BlockState : public FighterState {
public:
    explicit BlockState(Fighter& fighter) : FighterState(fighter, StateID::BlockStateID) {}

    void EnterState() override;

protected:
    void OnSignal() override { fighter.ForceFacingEnemy(); }
};

/// Gathers energy. Begun with a full store, it transforms a fighter who has a further power level.
class ChargeEnergyState : public FighterState {
public:
    explicit ChargeEnergyState(Fighter& fighter) : FighterState(fighter, StateID::ChargeEnergyStateID) {}

    void EnterState() override;
    void ExitState() override;

protected:
    virtual bool GainsEnergy() const { return true; }
    virtual void OnFilled() {}
    void Act() override;

    bool IsFull() const { return stage == Stage::Full; }
    bool IsWindingUp() const { return stage == Stage::WindUp && waitTime >= 0; }

private:
    enum class Stage { WindUp, Charging, Full };

    void Transform();
    void WindUp();
    void Charge();

    Stage stage = Stage::WindUp;
    float waitTime = 0;
};

/// Slides forward with an open hand. A signal is a blow caught by it, which the fighter then answers.
class CounterState : public FighterState {
public:
    explicit CounterState(Fighter& fighter) : FighterState(fighter, StateID::CounterStateID) {}

    void LoadData() override;
    void EnterState() override;
    void ExitState() override;

protected:
    void OnSignal() override;
    void Act() override;

    bool IsOver() const { return runTime > (counterActive ? Data().counterTime : Data().endTime); }

    bool counterActive = false;

private:
    const CounterStateData& Data() const { return Stats().counterStateData; }

    float speed = 0;
    Vec2 direction;
    int shotsSpawned = 0;
    int effectsSpawned = 0;
};

}  // namespace vq
