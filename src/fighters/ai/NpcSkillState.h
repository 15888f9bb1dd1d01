#pragma once

#include "fighters/ai/NpcStates.h"
#include "fighters/states/SkillMoveState.h"

namespace vq {

/// The computer's ultimate or ultra move. Only a great opponent's takes the screen.
class NpcSkillState : public Thinking<SkillMoveState> {
public:
    using Thinking::Thinking;

    void LoadData() override;
    bool CanEnterState() const override;
    void ExitState() override;

protected:
    bool Pushes() override;
    void OpenStage() override;
    void CloseStage() override;
    void OnFlashed() override;
    void OnLaunch() override;
    void OnContest(bool running) override;

private:
    float timeToPush = 0;
};

}  // namespace vq
