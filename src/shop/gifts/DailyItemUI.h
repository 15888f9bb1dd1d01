#pragma once

#include <optional>

#include "platform/core/Color.h"
#include "platform/scene/Component.h"
#include "shell/common/Reward.h"

namespace vq {

class Button;
class Image;
class Text;

/// One day's tile in the login calendar.
class DailyItemUI : public Component {
public:
    enum class State { Later, Today, Done };

    /// What a tile shows of its day's gift.
    struct Look {
        Sprite icon;
        int amount = 0;
        /// The gift's name, on a tile that has a place for it; none leaves the template's.
        std::optional<std::string> name;
        bool isFragments = false;
    };

    static void describe(Schema<DailyItemUI>& schema);

    void Show(State state, const Look& look);
    void Claimed() { Mark(State::Done); }
    void SetLabel(std::string label, Color color);

    Ref<Button> btnGet;

private:
    void Mark(State state);

    Ref<Image> imgIcon;
    Ref<Text> txtValue;
    Ref<Object> objTarget;
    Ref<Object> objDone;
    Ref<Text> txtTimer;
    Ref<Text> txtName;        ///< Optional.
    Ref<Object> objFragment;  ///< Optional: the mark of hero fragments over the icon.
};

}  // namespace vq
