/*
 * Compares the lengths of widget lists in interface templates with a table of expected ones. The
 * rule hands each file of the table to CheckTemplate along with CheckLists, which picks the rows
 * for that file and has CheckList count the entries. A wrong length is logged as a fault rather
 * than added to the findings directly.
 */
#include <set>

#include "platform/scene/Component.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/TypeInfo.h"
#include "tools/content-check/Rule.h"

namespace vq {
namespace {

/// A list of widgets whose length the code, or the daily reset, counts on.
struct FixedList {
    std::string_view file;
    std::string_view owner;
    std::string_view field;
    int length;
};

constexpr FixedList kFixedLists[]{
    {"ui/dialogs/PopupIAP", "TabGems", "imgButton", 5},
    {"ui/dialogs/PopupIAP", "TabPacks", "btnPackKey", 10},
    {"ui/dialogs/OnlineAndFreeDialog", "NoelGiftDialog", "itemOnlineRewards", 11},
    {"ui/dialogs/OnlineAndFreeDialog", "NoelGiftDialog", "itemOnlineRewardsVideo", 5},
    {"ui/dialogs/OnlineAndFreeDialog", "AchievementDialog", "freeGifts", 4},
    {"ui/dialogs/OnlineAndFreeDialog", "PopupDailyGift", "dailyItemUIs", 7},
    {"ui/dialogs/PopupConvert", "MergeSplitStone", "itemStones", 7},
    {"ui/shop/LuckyCard", "PopupLuckyCard", "cardItems", 3},
    {"ui/views/CasinoView", "CasinoView", "imgRewards", 8},
    {"ui/wheel/FreeSpin", "PopupFreeSpin", "cardItem", 8},
};

void CheckList(Object& root, const FixedList& list) {
    // One vector serves all matching components under the root. A template without the owner
    // leaves it empty, and 0 fails the comparison as a wrong length does.
    std::vector<Object*> widgets;
    for (Component* component : root.FindAllInChildren<Component>()) {
        // The cast to void* gives the address of the whole, most derived object, which can differ
        // from that of its Component base.
        if (component->Type().IsA(list.owner))
            component->Type().Collect(dynamic_cast<void*>(component), list.field, widgets);
    }
    if (Count(widgets) == list.length) return;
    LogFault("{}.xml: {}.{} has {} entries, not {}", list.file, list.owner, list.field, Count(widgets), list.length);
}

void CheckLists(Object& root, std::string_view file) {
    for (const FixedList& list : kFixedLists) {
        if (list.file == file) CheckList(root, list);
    }
}

}  // namespace

CONTENT_RULE(ShopListsHaveTheirLengths) {
    findings.Try("ui", [] {
        // The set names each file once, though OnlineAndFreeDialog alone has four rows.
        std::set<std::string_view> files;
        for (const FixedList& list : kFixedLists) files.insert(list.file);
        for (const std::string_view file : files) CheckTemplate(file, CheckLists);
    });
}

}  // namespace vq
