/*
 * Maps a dialog number to its template name, which is the enumerator's own name unless a case here
 * differs. DialogManager::Show treats an empty name as a dialog not found.
 */
#include "shell/dialogs/DialogIndex.h"

#include "platform/core/EnumNames.h"

namespace vq {

std::string_view TemplateName(DialogIndex dialog) {
    switch (dialog) {
        case DialogIndex::None: return {};
        case DialogIndex::PopupBuyPacks: return "BuyPackDialog";
        case DialogIndex::PopupInforRank: return "InforRankDialog";
        case DialogIndex::PopupSuperSale: return "PopupSUPEROFFER";
        case DialogIndex::popupTalent: return "PopupTalent";
        default: return EnumName(dialog);
    }
}

}  // namespace vq
