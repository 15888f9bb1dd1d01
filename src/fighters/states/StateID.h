#pragma once

namespace vq {

enum class StateID {
    NullStateID,  ///< Also death and victory.
    IdleStateID,
    MoveStateID,
    BlockStateID,
    ChargeEnergyStateID,
    DashStateID,
    AtkComboStateID,
    SuperMoveStateID,   ///< The strong dash.
    NormalMoveStateID,  ///< The ki shot.
    CounterStateID,
    UltimateMoveStateID,
    HitNormalStateID,
    HitHardStateID,
    UlTraMoveStateID,
};

}  // namespace vq
