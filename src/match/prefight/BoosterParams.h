#pragma once

#include "shell/dialogs/DialogIndex.h"

namespace vq {

enum class BoosterType { DMG, HP, KI };

/// What the damage or the health booster adds, with the player's talent for it.
float BoostPercent(BoosterType booster);

/// How a result popup asks the booster dialog for another fight.
struct BoosterDialogParams : DialogParams {
    enum class EType { WORLDMAP, REPLAY, NEXT };

    EType eType = EType::WORLDMAP;
    bool isBackToWorldMap = false;  ///< The level just won was its chapter's last.
    int PrevLevel = 0;              ///< The fight to replay.
    int PrevMap = 0;
};

/// The same for a 3v3 fight, which can only be replayed.
struct BoosterDialog3vs3Params : DialogParams {
    BoosterDialogParams::EType eType = BoosterDialogParams::EType::WORLDMAP;
    int npc = 0;
    int npc2 = 0;
    int npc3 = 0;
};

/// Opens the dialog that sells one booster.
struct BuyBoosterParams : DialogParams {
    explicit BuyBoosterParams(BoosterType boosterType = BoosterType::DMG) : boosterType(boosterType) {}

    BoosterType boosterType;
};

}  // namespace vq
