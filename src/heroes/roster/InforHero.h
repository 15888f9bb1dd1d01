#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace vq {

class CharacterInfo;
class FragmentBar;
class HeroDataRecord;
class Image;
class Text;

/// The heroes screen's stat panel: what an owned hero is now and gains with the next level, or what another can become.
class InforHero {
public:
    static void describe(Schema<InforHero>& schema);

    void OnShowInfor(int id) const;

private:
    void ShowOwned(const HeroDataRecord& hero, const CharacterInfo& info) const;
    void ShowPromise(const HeroDataRecord& hero, const CharacterInfo& info) const;
    void ShowGrade(const HeroDataRecord& hero) const;

    Ref<Text> txtHp;
    Ref<Text> txtSpeed;
    Ref<Text> txtAttack;
    Ref<Text> txtKI;
    Ref<Text> txtHpTitle;
    Ref<Text> txtSpeedTitle;
    Ref<Text> txtAttackTitle;
    Ref<Text> txtKITitle;
    Ref<Text> txtLevel;
    Ref<Text> txtRank;
    Ref<Image> imgRank;
    Ref<Image> imgSkill_1;
    Ref<Image> imgSkill_2;
    Ref<Text> txtSkill_1;
    Ref<Text> txtSkill_2;
    Ref<FragmentBar> progressFragment;
    Refs<Object> objEffect;  ///< Shown while the hero can still level.
};

}  // namespace vq
