#pragma once

#include "platform/scene/Object.h"
#include "shell/views/View.h"

namespace vq {

/// The how-to-play pages, which wrap around in both directions.
class TutorialView : public View {
public:
    static void describe(Schema<TutorialView>& schema);

    void Setup(std::shared_ptr<ViewParams> params) override;
    bool PreWalkIn() override;
    void OnBack() override;

    void OnNext() { Turn(1); }
    void OnPrevious() { Turn(-1); }

private:
    void Turn(int pages);
    void ShowPage();

    Refs<Object> tutorialStep;
    Refs<Object> pageMarks;
    int currentStep = 0;
};

}  // namespace vq
