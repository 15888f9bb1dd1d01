#pragma once

#include <string>
#include <vector>

#include "shell/common/Owed.h"
#include "shell/dialogs/DialogIndex.h"

namespace vq {

class BaseDialog;

/// The contents of a pack, in the order in which they are shown, not given yet. Each builder makes one of the game's
/// packs; the purchase owes it (`Owe`), and only what that makes can be shown.
struct BuyPackDialogParams {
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

    /// Owes every entry, in their order, in the step of the purchase, but for the end of advertisements, which the
    /// purchase marks itself: what the pack dialog shows.
    std::vector<Owed> Owe() const;

    std::string location;  ///< The source tag.
    std::vector<PackData> listData;
};

/// What the pack dialog opens with: the entries of a pack that its purchase has owed.
struct OwedPackParams : DialogParams {
    explicit OwedPackParams(std::vector<Owed> goods) : goods(std::move(goods)) {}

    std::vector<Owed> goods;
};

/// Opens the pack dialog on owed entries, which it only shows and pays off, and answers the dialog.
BaseDialog* ShowPack(std::vector<Owed> goods);

}  // namespace vq
