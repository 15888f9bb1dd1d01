#pragma once

#include <string>
#include <vector>

#include "shell/common/Reward.h"
#include "shell/dialogs/DialogIndex.h"

namespace vq {

class BaseDialog;

/// The contents of a pack, in the order in which they are shown. Each builder makes one of the game's packs.
struct BuyPackDialogParams : DialogParams {
    using PackData = Reward;

    BuyPackDialogParams(std::string location, std::vector<PackData> listData)
        : location(std::move(location)), listData(std::move(listData)) {}

    /// A chapter's pack.
    static BuyPackDialogParams OnGetPackKey(std::string location, int chapter);
    /// The supply pack that follows `idPack` earlier ones.
    static BuyPackDialogParams OnGetPackGem(std::string location, int idPack);
    static BuyPackDialogParams OnGetPackRemoveAds(std::string location);
    static BuyPackDialogParams OnGetStarterPack(std::string location);
    static BuyPackDialogParams OnGetPack10(std::string location);
    /// These two leave out amounts that are not above 0.
    static BuyPackDialogParams OnGetValue(std::string location, int gem, int coin);
    static BuyPackDialogParams OnGetValueScroll(std::string location, const std::vector<int>& ids,
                                                const std::vector<int>& values);

    /// Owes every entry now, in the step of the purchase, unless it is owed already. The pack dialog then only shows
    /// the entries and pays their tickets off.
    BuyPackDialogParams& OweNow();

    std::string location;  ///< The source tag.
    std::vector<PackData> listData;
    std::vector<int> owed;  ///< The tickets of the entries, in their order, once they are owed.
};

/// Opens the pack dialog, which owes the contents as it opens unless they are owed already, and answers the dialog.
BaseDialog* ShowPack(BuyPackDialogParams pack);

}  // namespace vq
