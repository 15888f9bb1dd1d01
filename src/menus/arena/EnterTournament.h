#pragma once

namespace vq {

/// Switches to the bracket screen, in tournament mode. The caller has passed the gate.
void EnterTournament();

}  // namespace vq
