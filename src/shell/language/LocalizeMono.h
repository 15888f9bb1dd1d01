#pragma once

#include "platform/scene/Component.h"

namespace vq {

class Text;

/// Binds a text to a key in a case style. A label that `<Text key=...>` can serve needs none.
struct LocalizeMono {
    enum class TypeText { abc, ABC, Abc, AbcAbc };

    static void describe(Schema<LocalizeMono>& schema);

    void OnShow() const;

    Ref<Text> textsLocalize;
    std::string key;
    TypeText typeText = TypeText::Abc;
    bool isNewLine = false;
};

/// Turns each backslash followed by "n" into a line break.
std::string WithLineBreaks(std::string text);

/// What screens and dialogs share: texts that follow the language while they are shown.
class LocalizedPanel : public Component {
public:
    static void describe(Schema<LocalizedPanel>& schema);

protected:
    /// Writes the bound texts now, and again whenever the language changes.
    void FollowLanguage();
    void StopFollowingLanguage();

private:
    void ShowTexts();

    std::vector<LocalizeMono> localizeMonos;
};

}  // namespace vq
