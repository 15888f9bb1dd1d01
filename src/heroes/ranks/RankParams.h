#pragma once

#include "shell/dialogs/DialogIndex.h"

namespace vq {

struct PopupRankupParams : DialogParams {
    explicit PopupRankupParams(int idHero = 0) : idHero(idHero) {}

    int idHero;
};

struct InforRankParams : DialogParams {
    explicit InforRankParams(int ID = 0) : ID(ID) {}

    int ID;
};

/// Without `isRankup` the celebration also hands the hero out, and makes it the played one, unless `isHandedOut`.
struct PopupUnlockParams : DialogParams {
    explicit PopupUnlockParams(int ID = 0, bool isRankup = false) : ID(ID), isRankup(isRankup) {}

    int ID;
    bool isRankup;
    bool isHandedOut = false;  ///< The purchase has handed the hero out already: the celebration only shows it.
};

}  // namespace vq
