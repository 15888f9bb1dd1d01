/*
 * Keeps one selected index and shows the mark and page that belong to it. OnTab adds a click to
 * Select, which adds notifications to Show.
 */
#include "shell/common/TabStrip.h"

#include "platform/scene/Schema.h"
#include "shell/audio/AudioManager.h"

namespace vq {

VQ_COMPONENT(TabStrip);

void TabStrip::describe(Schema<TabStrip>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(tabs, marks, notices, pages, onChange, selected);
    VQ_HANDLERS(OnTab);
}

void TabStrip::Show(int index) {
    selected = index;
    ShowOnly(marks, index);
    ShowOnly(pages, index);
}

void TabStrip::Select(int index) {
    Show(index);
    // Listeners run after the switch, so they already see the new page and Selected().
    onChange(std::to_string(index));
    onSelected(index);
}

void TabStrip::OnTab(int index) {
    PlayClick();
    Select(index);
}

void TabStrip::SetNotice(int index, bool isShown) {
    // A strip may have fewer notices than tabs.
    if (InRange(index, notices)) SetActive(notices[index], isShown);
}

}  // namespace vq
