#pragma once

#include "shell/dialogs/DialogIndex.h"

namespace vq {

struct PopupShowCardHeroParams : DialogParams {
    explicit PopupShowCardHeroParams(int ID = 0, int value = 0, bool isX2 = false) : ID(ID), value(value), isX2(isX2) {}

    int ID;        ///< The hero.
    int value;     ///< Fragments.
    bool isX2;     ///< Offers to double them for a video.
    int owed = 0;  ///< The ticket of fragments that were owed as they were earned: the card only pays it off.
};

}  // namespace vq
