#pragma once

#include "shell/views/View.h"

namespace vq {

class Image;

class CreditView : public View {
public:
    static void describe(Schema<CreditView>& schema);

    void OnClose();
    void OnBack() override { OnClose(); }
};

/// Announces a new fighter, and leads on to the arcade's hero pick.
class UnlockFighterView : public View {
public:
    static void describe(Schema<UnlockFighterView>& schema);

    bool PreWalkIn() override;
    void OnOK();

private:
    Ref<Image> newFighterImage;
};

}  // namespace vq
