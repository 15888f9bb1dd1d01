#pragma once

#include "platform/scene/Component.h"

namespace vq {

class HeroUIManager;
class Image;
class Text;

/// The wheel screen's panel that trades a hero for spin tickets. Template: ui/wheel/FeaturedHero.
class FeaturedHero : public Component {
public:
    static constexpr int SpinPrice = 10;

    static void describe(Schema<FeaturedHero>& schema);

    void Show(int hero);
    /// Follows the tickets held, and hides the panel once the hero is owned.
    void Refresh();
    bool IsOwned() const;
    /// Spends the tickets and makes the hero owned; false when that cannot be done.
    bool Buy(std::string_view source) const;

    int ID_Hero = 8;

private:
    Ref<HeroUIManager> heroUI;
    Ref<Text> txtName;
    Ref<Text> txtHp;
    Ref<Text> txtDamage;
    Ref<Text> txtKi;
    Ref<Text> txtSpeed;
    Ref<Text> txtTicket;
    Ref<Image> imgProgress;
    Ref<Object> objToGet;
    Ref<Object> objGet;
};

}  // namespace vq
