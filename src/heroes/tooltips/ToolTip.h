#pragma once

#include <optional>
#include <string>

#include "heroes/tooltips/Bubble.h"

namespace vq {

class Button;
class Text;

/// A bubble with a title and a text. A tap anywhere closes it.
class ToolTip : public Bubble {
public:
    static void describe(Schema<ToolTip>& schema);

    /// Beside `pos`, inside `within` if given: a bubble wider than that is drawn smaller.
    void Show(Vec2 pos, const std::string& title, const std::string& info, Action hide, float hideTime,
              std::optional<Rect> within = {});

private:
    Ref<Text> txtTitle;
    Ref<Text> txtInfo;
    Ref<Button> btnClose;
};

}  // namespace vq
