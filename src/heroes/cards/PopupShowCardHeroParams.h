#pragma once

#include "shell/common/Owed.h"
#include "shell/dialogs/DialogIndex.h"

namespace vq {

/// A hero card to turn over: fragments that the step which earned them has owed, which the card pays off as it turns.
struct PopupShowCardHeroParams : DialogParams {
    explicit PopupShowCardHeroParams(Owed fragments, bool isX2 = false) : fragments(std::move(fragments)), isX2(isX2) {}

    Owed fragments;
    bool isX2;  ///< Offers to double them for a video.
};

}  // namespace vq
