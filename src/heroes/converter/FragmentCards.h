#pragma once

#include "data/Enums.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace vq {

class ClipPlayer;
class FragmentBar;
class Image;
class Text;

/// A hero's card in the converter, with the fragments held against what a conversion takes.
class FragmentCard : public Component {
public:
    static constexpr int kFragmentsGiven = 5;

    static void describe(Schema<FragmentCard>& schema);

    void OnSelect(bool isSelected) { SetActive(objSelect, isSelected); }

protected:
    void Draw(int hero);

    Ref<Image> imgBackground;
    Ref<Image> imgAvatar;
    Ref<Text> txtName;
    Ref<FragmentBar> progress;
    Ref<Object> objSelect;
};

/// A card of the list of heroes.
class CardHero : public FragmentCard {
public:
    static void describe(Schema<CardHero>& schema);

    void OnShow(int hero) { Draw(hero); }
};

/// A slot: the hero whose fragments are given, or the one whose fragments are received.
class CardConvert : public FragmentCard {
public:
    static void describe(Schema<CardConvert>& schema);

    int ID() const { return idHero; }
    bool IsFilled() const { return idHero >= 0; }
    ERank Rank() const;
    /// The hero's name, or the slot's letter while it is empty.
    std::string Name() const;

    void OnShowData(int hero);
    /// Draws the slot empty and unmarked. It keeps its hero, which the next `OnRefresh` draws again.
    void OnReset();
    void OnRefresh();

private:
    int idHero = -1;
    std::string letter;
    Sprite sprite_default;
    Refs<Object> whenFilled;
    Ref<ClipPlayer> clips;
};

}  // namespace vq
