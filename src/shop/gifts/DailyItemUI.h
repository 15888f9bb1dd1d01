#pragma once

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

    static void describe(Schema<DailyItemUI>& schema);

    void Show(State state, const Sprite& icon, int value);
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
};

}  // namespace vq
