#pragma once

#include "shell/views/View.h"

namespace vq {

/// The page of controls that the pause menu opens.
class HelpView : public View {
public:
    static void describe(Schema<HelpView>& schema);

    void Setup(std::shared_ptr<ViewParams> params) override;
    void OnClose();
    void OnBack() override { OnClose(); }

private:
    bool isClosing = false;
};

}  // namespace vq
