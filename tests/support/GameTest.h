#pragma once

#include "tests/support/EngineTest.h"

namespace vq {

/// The real game, from its first scene. Set preferences and add content first, and then call one of the two starts.
class GameTest : public EngineTest {
protected:
    /// Up to "tap to play".
    void StartToTitle();
    /// As a returning player, on to the main scene's first screen with the veil gone.
    void StartToMenu();
    /// Steps until the test holds, and answers whether it did in time.
    bool RunUntil(const std::function<bool()>& holds, float seconds = 30);
    void PressBack();
};

}  // namespace vq
