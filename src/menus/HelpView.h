#pragma once

#include "shell/views/View.h"

namespace vq {

/// The page of controls that the pause menu opens.
class HelpView : public View {
public:
    static void describe(Schema<HelpView>& schema);

    void OnClose();
    void OnBack() override { OnClose(); }
};

}  // namespace vq
