/*
 * Pulls the time text from a stored callback and writes it into a label, first when Follow sets
 * the callback and then on each Update.
 */
#include "shell/common/CountdownLabel.h"

#include "platform/scene/Schema.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"

namespace vq {

VQ_COMPONENT(CountdownLabel);

void CountdownLabel::describe(Schema<CountdownLabel>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(label, key);
}

void CountdownLabel::Follow(std::function<std::string()> timeLeft) {
    source = std::move(timeLeft);
    Update();
}

void CountdownLabel::Update() {
    // Until a source is set, the label keeps the text it has.
    if (source) label->SetText(key.empty() ? source() : Localize(key, source()));
}

}  // namespace vq
