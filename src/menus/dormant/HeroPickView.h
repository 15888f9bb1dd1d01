#pragma once

#include "data/Enums.h"
#include "platform/scene/Prefab.h"
#include "shell/views/View.h"

namespace vq {

class CharacterItem;
class HeroUIManager;
class Text;

/// A screen on which a hero and a difficulty are picked before a single fight.
class HeroPickView : public View {
public:
    static void describe(Schema<HeroPickView>& schema);

    void Setup(std::shared_ptr<ViewParams> params) override;
    bool PreWalkIn() override;
    void WalkedIn() override;
    void WalkedOut() override;

protected:
    virtual void OnChooseFighter(int hero);
    virtual void OnOwnedTile(int hero) { OnChooseFighter(hero); }
    virtual void OnLockedTile(const CharacterItem& tile) = 0;

    /// Says that a hero is locked, with a way to the heroes screen.
    void OfferHeroesScreen(std::string message, std::string option);
    void SetDifficult(GameDifficult difficult);
    /// Training starts at once; any other mode asks for boosters first.
    static void BeginFight();

    Ref<Object> fighterListContent;
    Ref<Object> objSelectMode;  ///< The difficulty picker.
    int currentIndex = 0;
    GameDifficult currentDifficult = GameDifficult::EASY;

private:
    void InitFighterList();
    void CheckUnlockData();
    void OnTile(int hero);

    Prefab characterItem{"ui/menus/HeroTile"};
    Refs<CharacterItem> fighterList;  ///< By hero.
    Ref<HeroUIManager> P1Image;
    Ref<Text> txtNameP1;
    Ref<Text> txtMode;
    Ref<Object> btnSelectMode, tfButtonBack;
    Refs<Object> difficultMarks;
};

}  // namespace vq
