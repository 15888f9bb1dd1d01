#pragma once

#include "platform/scene/Component.h"

namespace vq {

/// The game's page of the debug console.
class SROptions : public Component {
public:
    /// The battle sets `Shared<SROptions::Battle>()`, so outside one `LoseGame` and `WinGame` do nothing.
    struct Battle {
        Action killPlayer;
        Action killEnemy;
    };

    /// What the console sets in place of what a draw gives, -1 for what was drawn. The draw is taken all the same, so
    /// the rule source moves as it would have; only its outcome is replaced. A start clears them.
    struct Outcomes {
        int freeSpinOffer = -1;  ///< After a lost campaign fight: 0 none, 1 offered wherever the rules allow one.
        int freeSpinPrize = -1;  ///< The segment that this spin lands on, clockwise from the top.
    };

    /// Whether the free spin is offered after a lost fight, from the draw that decides it.
    static bool FreeSpinOffered(bool drawn);
    /// The free spin's segment, from the one drawn.
    static int FreeSpinSegment(int drawn, int segments);

    static void ClearData();
    static void CheatCoin();

    void Awake() override;

    int UnlockToLevel = 10;
    int TowerIdCard = 0;
};

}  // namespace vq
