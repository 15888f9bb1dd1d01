#pragma once

#include "platform/scene/Binding.h"
#include "platform/scene/Component.h"

namespace vq {

/// A row of tabs of which one is selected, each with a page if it wants one. Template: ui/kit/Tabs.
class TabStrip : public Component {
public:
    static void describe(Schema<TabStrip>& schema);

    /// Marks the tab and shows its page, without telling anybody.
    void Show(int index);
    /// `Show`, and then `onChange` and `onSelected`.
    void Select(int index);
    /// A tab's button: `Select` with a click.
    void OnTab(int index);
    int Selected() const { return selected; }
    void SetNotice(int index, bool isShown);

    void Awake() override { Show(selected); }

    Event<int> onSelected;
    Refs<Object> tabs;

private:
    Refs<Object> marks;  ///< Each tab's selected look.
    Refs<Object> notices;
    Refs<Object> pages;
    Binding onChange;  ///< Gets the tab's index.
    int selected = 0;
};

}  // namespace vq
