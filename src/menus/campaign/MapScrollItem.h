#pragma once

#include <string>

#include "platform/core/Color.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace vq {

class Image;
class Text;

/// One chapter's card.
class MapScrollItem : public Component {
public:
    static void describe(Schema<MapScrollItem>& schema);

    void Awake() override;
    /// An empty `progress` leaves the text as it is.
    void Show(const std::string& progress = {});
    void ShowLock() { SetLocked(true); }
    void SetFocused(bool isFocused) { SetActive(objSelect, isFocused); }

    int mapId = 0;
    bool isLocked = false;

private:
    void SetLocked(bool locked);

    Ref<Image> imgIcon;
    Ref<Image> imgInfo;
    Ref<Object> objSelect;
    Ref<Object> objLock;
    Ref<Text> txtName;
    Ref<Text> txtProgress;
    Color colorDf = kWhite;
    Color colorLocked = kWhite;
};

/// Tells when a chapter list's animation has reached its end.
class AnimationSelectMap : public Component {
public:
    static void describe(Schema<AnimationSelectMap>& schema);

    void AnimationMapComplete() { eventComplete(); }

    Event<> eventComplete;
};

}  // namespace vq
