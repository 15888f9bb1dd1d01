#pragma once

#include "shell/views/View.h"

namespace vq {

/// The pause menu. The game is frozen from when it walks in until it is resumed or left, also behind the help screen.
class PauseView : public View {
public:
    static void describe(Schema<PauseView>& schema);

    bool PreWalkIn() override;
    void OnBack() override { OnResume(); }

    void OnResume();
    void OnHelp();
    /// In a tournament this loses the match.
    void OnExit();

private:
    bool answered = false;  ///< Resume or exit has been chosen, and the screen is on its way out.
};

}  // namespace vq
