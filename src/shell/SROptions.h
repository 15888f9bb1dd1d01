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

    static void ClearData();
    static void CheatCoin();

    void Awake() override;

    int UnlockToLevel = 10;
    int TowerIdCard = 0;
};

}  // namespace vq
