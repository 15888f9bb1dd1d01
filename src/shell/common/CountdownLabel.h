#pragma once

#include "platform/scene/Component.h"

namespace vq {

class Text;

/// Keeps a text showing a countdown. Template: ui/kit/Countdown.
class CountdownLabel : public Component {
public:
    static void describe(Schema<CountdownLabel>& schema);

    /// `timeLeft` is asked every step while the label is shown; a countdown task's timer text suits it.
    void Follow(std::function<std::string()> timeLeft);
    void Update() override;

private:
    Ref<Text> label;
    std::string key;  ///< A text whose "{0}" takes the time; empty shows the time alone.
    std::function<std::string()> source;
};

}  // namespace vq
