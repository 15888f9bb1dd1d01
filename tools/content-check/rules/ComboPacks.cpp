/*
 * Builds the combo pack dialog and reports pages that stand in the wrong slot or mix their
 * contents. CheckTemplate calls CheckPages, which walks the popups in order and asks
 * HasOneKindOfContents about each page.
 */
#include "platform/scene/Prefab.h"
#include "shop/offers/PopupCombo.h"
#include "shop/offers/PopupPackCombo.h"
#include "tools/content-check/Rule.h"

namespace vq {
namespace {

/// Whether the page is of exactly one kind, so that all it shows is paid.
bool HasOneKindOfContents(const PopupPackCombo& page) {
    const bool isFixed = page.isStarterPack || page.id == PopupPackCombo::kSpinPack;
    const bool hasHeroes = !page.idItem.empty();
    const bool hasMoney = page.coin > 0 || page.gem > 0;
    // The three flags add up to 1 when exactly one holds: heroes together with stones give 2, an
    // empty page gives 0. Money may only accompany heroes, and each kind of stone needs its own
    // amount.
    return isFixed + hasHeroes + !page.id_scroll.empty() == 1 && (hasHeroes || !hasMoney) &&
           page.id_scroll.size() == page.value_scroll.size();
}

void CheckPages(Object& dialog, std::string_view path) {
    const Refs<PopupPackCombo>& pages = dialog.Get<PopupCombo>().popups;
    if (Count(pages) != PopupPackCombo::kSpinPack + 1) LogFault("{}.xml: the sale draw expects 11 pages", path);
    for (int i = 0; i < Count(pages); ++i) {
        const PopupPackCombo& page = *pages[i];
        // The starter flag belongs to the page at kStarterPack and to no other.
        const bool isInPlace = page.id == i && page.isStarterPack == (i == PopupPackCombo::kStarterPack);
        if (!isInPlace) LogFault("{}.xml: page {} is out of place", path, i);
        if (!HasOneKindOfContents(page)) LogFault("{}.xml: page {} must hold stones alone, or heroes", path, i);
    }
}

}  // namespace

CONTENT_RULE(ComboPagesAreSound) {
    findings.Try("ui/dialogs/PackCombo.xml", [] { CheckTemplate("ui/dialogs/PackCombo", CheckPages); });
}

}  // namespace vq
