/*
 * Declares the tile that hero pickers create for each hero; the picker listens to its button,
 * fills it by hero and marks the chosen one.
 */
#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace vq {

class Button;
class Image;

/// A hero's tile in a picker. Template: ui/menus/HeroTile.
class CharacterItem : public Component {
public:
    static void describe(Schema<CharacterItem>& schema);

    void ShowData(int idHero);
    void SetChoosed(bool isChosen) { SetActive(objActive, isChosen); }

    // Set by ShowData. HeroPickView compares it with the chosen hero to decide which tile is
    // marked.
    int fighterIndex = 0;
    // The shown name, kept so that a message about a locked hero can use it.
    std::string _name;
    Ref<Button> btnSelect;

private:
    Ref<Image> img_fighter;
    Ref<Image> imgBackground;
    Ref<Image> imgRank;
    Ref<Object> objLock;
    Ref<Object> objActive;
};

}  // namespace vq
