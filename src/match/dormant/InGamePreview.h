#pragma once

#include "match/battle/InGameManager.h"
#include "platform/core/Random.h"
#include "shell/views/View.h"

namespace vq {

/// A battle controller that only shows two fixed fighters on its own stage: no clock, no revive and no result.
class InGamePreview : public InGameManager {
public:
    static int& playerId();
    static int& npcId();

    void Start() override;
    void Update() override {}
};

/// A delay of a random number of frames.
struct DelayAction {
    int minFrame = 0;
    int maxFrame = 0;

    int delay() const { return Random().Range(minFrame, maxFrame); }
};

class BattleView : public View {};

}  // namespace vq
