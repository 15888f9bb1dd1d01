/// Small pieces of the older level lists.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace vq {

class Button;
class Image;
class Layout;
class ScrollView;
class SelectLevelView;
class SnapList;
class Text;

/// A numbered level button.
class LevelItem : public Component {
public:
    static void describe(Schema<LevelItem>& schema);

    void OnShow(int level, bool unlocked, SelectLevelView* view);
    void OnSelected(bool isSelected);

    int Level = 0;
    bool isUnlocked = false;

private:
    void OnPlay();

    Ref<Image> imgSelected;
    Ref<Object> objUnlocked;
    Ref<Text> txtLevel;
    Ref<Button> btnSelected;
    Ref<SelectLevelView> owner;
};

/// Names the pieces of a sideways list.
class MapScroll : public Component {
public:
    static void describe(Schema<MapScroll>& schema);

    Ref<ScrollView> scrollRect;
    Ref<Object> content;
    Ref<Layout> layout;
};

/// Tries a snapping list out, and logs what it selects.
class TestScrollview : public Component {
public:
    static void describe(Schema<TestScrollview>& schema);

    void Start() override;

private:
    Ref<SnapList> magnetic;
};

}  // namespace vq
