#pragma once

#include <string>
#include <vector>

#include "data/Enums.h"
#include "platform/render/Sprite.h"

namespace vq {

template <class T>
class Schema;

/// One hero: a row of the hero table, joined with the level, ownership and rank-ups that the player has stored.
/// The per-rank arrays are indexed by the number of rank-ups done.
class HeroDataRecord {
public:
    using Option = FeatureOption;

    struct ButtonSkillSprite {
        static void describe(Schema<ButtonSkillSprite>& schema);

        Sprite normal;
        Sprite locked;     ///< Without enough energy.
        Sprite locked_LV;  ///< Below the level that opens the skill.
    };

    /// A bonus that comes with a level.
    struct FeatureAtLevel {
        static void describe(Schema<FeatureAtLevel>& schema);

        std::string feature;
        Option idOption = Option::Ultimate_Skill;
        float percent = 0;  ///< 0.1 is 10 %.
        bool isAllHeroes = false;
        int Level_Require = 0;  ///< As shown, so counted from 1.
    };

    struct Rankup {
        static void describe(Schema<Rankup>& schema);

        std::vector<int> MAX_LEVELUP{30, 40, 50, 50, 50};
        std::vector<int> MAX_KI{150, 200, 250, 300, 350};
        std::vector<int> StoneRequire{10, 20, 30, 40, 50};
    };

    static void describe(Schema<HeroDataRecord>& schema);

    std::string name;
    std::string saveKey;    ///< The prefix of the hero's preference keys.
    std::string levelData;  ///< The stat asset, under "CharacterInfo/Hero/".
    std::string element;    ///< The palette of the hero's card and stage.
    std::vector<std::string> skin_name;
    bool useLevelDataWithRank = false;
    std::vector<std::string> levelDataWithRanks;
    std::vector<FeatureAtLevel> feature_atlevel;
    std::string SkillBeamName;
    std::string SkillUltraName;
    ButtonSkillSprite btnBeamSprite;
    ButtonSkillSprite btnUltraSprite;
    bool useIconSkillWithRank = false;
    std::vector<ButtonSkillSprite> btnBeamSprites;
    std::vector<ButtonSkillSprite> btnUltraSprites;
    std::vector<ERank> ranks;
    int MaxLevel = 0;  ///< Counted from 0, as levels are.
    int MaxLevel_UpRank = 0;
    bool isUnockDefault = false;
    Rankup rankup;

    /// `MaxLevel_UpRank` during the tutorial fight.
    /// `name` in the player's language: the text of "Hero.<saveKey>" where the interface table has one.
    std::string ShownName() const;
    int getLevel() const;
    void AddLevel() const;
    bool getUnlocked() const;
    void setUnlocked() const;
    int getRank_Upped() const;
    void OnUpRank() const;
    int getMaxRank_Upped() const { return MaxLevel_UpRank / 10; }

    // The "next" look-ups are for a hero who can still rank up.
    ERank getRank() const { return ranks.at(getRank_Upped()); }
    ERank getRankNext() const { return ranks.at(getRank_Upped() + 1); }
    ERank getMaxRank() const { return ranks.at(getMaxRank_Upped()); }
    int getMaxLevel_1() const { return MaxLevel + 1; }
    int getMaxLevel_RankCurrent() const { return rankup.MAX_LEVELUP.at(getRank_Upped()); }
    int getMaxLevel_RankNext() const { return rankup.MAX_LEVELUP.at(getRank_Upped() + 1); }
    int GetKI_RankCurrent() const { return rankup.MAX_KI.at(OwnedRankUps()); }
    int GetKI_RankNext() const { return rankup.MAX_KI.at(getRank_Upped() + 1); }

    /// The kind and number of soul stones that the next rank-up takes.
    int IDStoneRequire() const { return int(ranks.at(0)) + getRank_Upped() - 1; }
    int ValueStoneRequire() const { return rankup.StoneRequire.at(getRank_Upped()); }

    bool isShowUpgrade() const { return getUnlocked() && getLevel() < MaxLevel; }
    bool isShowRankup() const { return isShowUpgrade() && getRank_Upped() < getMaxRank_Upped(); }

    const std::string& getLevelData() const;
    const std::string& getSkin() const { return getSkin(getRank_Upped()); }
    const std::string& getSkin(int rank) const;
    /// The skill buttons' pictures at the current rank.
    const ButtonSkillSprite& BeamButton() const;
    const ButtonSkillSprite& UltraButton() const;

    /// The two avatar styles, both drawn from the skin: the portrait and the face.
    Sprite sprite_avatar(int rank) const;
    Sprite sprite_avatar2(int rank) const;
    Sprite spriteLocked() const;
    Sprite spriteLocked2() const;
    /// The current avatar. A hero who is not owned looks locked, unless `isSkipLock`.
    Sprite getSprite(bool isSkipLock) const;
    Sprite getSprite2(bool isSkipLock) const;
    Sprite OnGetAvatarRankCurrent() const { return sprite_avatar2(getRank_Upped()); }
    /// Empty after the last rank-up.
    Sprite OnGetAvatarRankNext() const;

private:
    int OwnedRankUps() const { return getUnlocked() ? getRank_Upped() : 0; }
};

}  // namespace vq
