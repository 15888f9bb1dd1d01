#pragma once

#include <vector>

#include "shell/dialogs/DialogIndex.h"
#include "shop/cards/CardData.h"

namespace vq {

/// The cards that the card-reveal popup shows and grants, in their order. Each builder draws one of the game's bundles.
struct RewardParams : DialogParams {
    /// A common chest.
    void OnGecCommonData();
    /// An epic chest, and ten of them.
    void OnGetEpicData();
    void OnGetEpicDatax10();
    /// The campaign's star reward, which grows with the furthest chapter.
    void OnGetEpicData2();

    std::vector<CardData> listData;
};

}  // namespace vq
