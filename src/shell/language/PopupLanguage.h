#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace vq {

class Image;

/// The choice of language. It lies over the dialogs without being on their stack.
class PopupLanguage : public Component {
public:
    static void describe(Schema<PopupLanguage>& schema);

    /// `onHidden` runs whenever the popup is deactivated.
    void Show(Action onHidden);
    void Hide();
    void OnSelectLang(int id);
    void OnDisable() override;

    bool isShow = false;

private:
    void MarkCurrent();

    std::array<Sprite, 2> bgSelectCountry;  ///< Not selected, selected.
    Refs<Image> bgSelect;
    Action callback;
};

}  // namespace vq
