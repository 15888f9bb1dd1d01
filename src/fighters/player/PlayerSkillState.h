#pragma once

#include "fighters/player/PlayerStates.h"
#include "fighters/states/SkillMoveState.h"

namespace vq {

/// A hero's skill move by itself: its variants by rank-up, and pushes by tapping the screen.
class HeroSkillState : public Controlled<SkillMoveState> {
public:
    using Controlled::Controlled;

protected:
    bool UsesRankUps() const override { return Data().useDataWithRankUp; }
    float FlashTime() const override { return IsUltra() ? 0 : Data().flashTime; }
    HitDataIndexName LoseHit() const override;
    bool Pushes() override;
};

/// The same in a battle, where it takes the screen: banner, slow close-up, no HUD, and its button cools down.
class PlayerSkillState : public HeroSkillState {
public:
    using HeroSkillState::HeroSkillState;

protected:
    void OpenStage() override;
    void CloseStage() override;
    void OnFlashed() override;
    void OnLaunch() override;
    void OnContest(bool running) override;
    bool Pushes() override;
    void Act() override;

private:
    void StartCoolDown() const;

    bool isCloseUp = false;
};

}  // namespace vq
