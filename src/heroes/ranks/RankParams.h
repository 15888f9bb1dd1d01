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

/// The hero that the celebration shows: a new one, which its giver has handed out already, or with `isRankup` one
/// that has just evolved.
struct PopupUnlockParams : DialogParams {
    explicit PopupUnlockParams(int ID = 0, bool isRankup = false) : ID(ID), isRankup(isRankup) {}

    int ID;
    bool isRankup;
};

}  // namespace vq
