#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace vq {

class Image;
class Text;

/// What the main menu tells at a glance: the hero's name plate, the next level, and the arena's tickets.
class MenuSummary : public Component {
public:
    static void describe(Schema<MenuSummary>& schema);

    void OnEnable() override;
    void OnDisable() override;
    void Show();

private:
    void ShowHero();
    void ShowCampaign();
    void ShowArena();

    Ref<Text> txtHeroName;
    Ref<Text> txtHeroLevel;
    Ref<Image> imgHeroGrade;
    Ref<Text> txtNextLevel;
    Ref<Text> txtStars;
    Ref<Image> imgStars;
    Ref<Text> txtTournamentTickets;
    Ref<Text> txtBossTickets;
    Ref<Object> objTournamentLock;
    Ref<Object> objTalentLock;
};

}  // namespace vq
