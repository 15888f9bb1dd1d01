#pragma once

#include "shell/dialogs/DialogIndex.h"

namespace vq {

struct PopupShowCardHeroParams : DialogParams {
    explicit PopupShowCardHeroParams(int ID = 0, int value = 0, bool isX2 = false) : ID(ID), value(value), isX2(isX2) {}

    int ID;     ///< The hero.
    int value;  ///< Fragments.
    bool isX2;  ///< Offers to double them for a video.
    /// When they were owed already by the step that earned them: the card pays this ticket off as it turns.
    int ticket = 0;
};

}  // namespace vq
