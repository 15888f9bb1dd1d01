/*
 * Joins a row of the hero table with the progress that the preferences hold under the row's
 * saveKey. Level, ownership and rank-ups are not members of the record, which is why the methods
 * that change them can be const. The number of rank-ups then selects the stat asset, the skin and
 * the skill buttons.
 */
#include "data/tables/HeroDataRecord.h"

#include <algorithm>

#include "data/match/LessonFlags.h"
#include "data/tables/Avatars.h"
#include "platform/scene/Schema.h"
#include "platform/storage/Preferences.h"
#include "platform/text/Localization.h"

namespace vq {

namespace {

// These are appended to saveKey as they stand: a key of "hero1" gives "hero1level", "hero1unlock"
// and "hero1.rankuped". Changing one would cut players off from the progress they have stored.
constexpr const char* kLevelSuffix = "level";
constexpr const char* kOwnedSuffix = "unlock";
constexpr const char* kRankUpsSuffix = ".rankuped";

}  // namespace

void HeroDataRecord::ButtonSkillSprite::describe(Schema<ButtonSkillSprite>& schema) {
    VQ_FIELDS(normal, locked, locked_LV);
}

void HeroDataRecord::FeatureAtLevel::describe(Schema<FeatureAtLevel>& schema) {
    VQ_FIELDS(feature, idOption, percent, isAllHeroes, Level_Require);
}

void HeroDataRecord::Rankup::describe(Schema<Rankup>& schema) {
    VQ_FIELDS(MAX_LEVELUP, MAX_KI, StoneRequire);
}

void HeroDataRecord::describe(Schema<HeroDataRecord>& schema) {
    VQ_FIELDS(name, saveKey, levelData, element, skin_name, useLevelDataWithRank, levelDataWithRanks, feature_atlevel,
              SkillBeamName, SkillUltraName, btnBeamSprite, btnUltraSprite, useIconSkillWithRank, btnBeamSprites,
              btnUltraSprites, ranks, MaxLevel, MaxLevel_UpRank, isUnockDefault, rankup);
}

std::string HeroDataRecord::ShownName() const {
    return LocalizeOr("Hero." + saveKey, name);
}

// Outside the tutorial the stored value is clamped, so a level beyond the table's range cannot
// reach the formulas and price look-ups.
int HeroDataRecord::getLevel() const {
    if (TutorialFlags::isTutorial()) return MaxLevel_UpRank;
    return std::clamp(Prefs().GetInt(saveKey + kLevelSuffix), 0, MaxLevel);
}

void HeroDataRecord::AddLevel() const {
    Prefs().SetInt(saveKey + kLevelSuffix, getLevel() + 1);
}

// The table's default applies only while nothing is stored, so a hero who is owned from the start
// needs no entry.
bool HeroDataRecord::getUnlocked() const {
    return Prefs().GetInt(saveKey + kOwnedSuffix, isUnockDefault) == 1;
}

void HeroDataRecord::setUnlocked() const {
    Prefs().SetInt(saveKey + kOwnedSuffix, 1);
}

// The upper limit is MaxLevel_UpRank / 10 in whole numbers, so 30 allows three rank-ups. The
// arrays that are indexed by rank then need four entries, for 0 to 3, or at() throws.
int HeroDataRecord::getRank_Upped() const {
    return std::clamp(Prefs().GetInt(saveKey + kRankUpsSuffix), 0, getMaxRank_Upped());
}

// At the last rank this stores the same number again.
void HeroDataRecord::OnUpRank() const {
    Prefs().SetInt(saveKey + kRankUpsSuffix, std::min(getRank_Upped() + 1, getMaxRank_Upped()));
}

const std::string& HeroDataRecord::getLevelData() const {
    return useLevelDataWithRank ? levelDataWithRanks.at(getRank_Upped()) : levelData;
}

// A rank past the last one gives the last skin, so callers may pass a rank without checking it
// first.
const std::string& HeroDataRecord::getSkin(int rank) const {
    return skin_name.at(std::clamp(rank, 0, getMaxRank_Upped()));
}

const HeroDataRecord::ButtonSkillSprite& HeroDataRecord::BeamButton() const {
    return useIconSkillWithRank ? btnBeamSprites.at(getRank_Upped()) : btnBeamSprite;
}

const HeroDataRecord::ButtonSkillSprite& HeroDataRecord::UltraButton() const {
    return useIconSkillWithRank ? btnUltraSprites.at(getRank_Upped()) : btnUltraSprite;
}

Sprite HeroDataRecord::sprite_avatar(int rank) const {
    return PortraitOf(getSkin(rank));
}

Sprite HeroDataRecord::sprite_avatar2(int rank) const {
    return FaceOf(getSkin(rank));
}

// There is no separate locked picture: it is the portrait of the skin before any rank-up.
Sprite HeroDataRecord::spriteLocked() const {
    return sprite_avatar(0);
}

Sprite HeroDataRecord::spriteLocked2() const {
    return sprite_avatar2(0);
}

Sprite HeroDataRecord::getSprite(bool isSkipLock) const {
    return getUnlocked() || isSkipLock ? sprite_avatar(OwnedRankUps()) : spriteLocked();
}

// With isSkipLock, the tutorial shows the first skin whatever rank-ups are stored.
Sprite HeroDataRecord::getSprite2(bool isSkipLock) const {
    if (isSkipLock) return sprite_avatar2(TutorialFlags::isTutorial() ? 0 : OwnedRankUps());
    return getUnlocked() ? sprite_avatar2(getRank_Upped()) : spriteLocked2();
}

Sprite HeroDataRecord::OnGetAvatarRankNext() const {
    const int next = getRank_Upped() + 1;
    // The check has to come first, because getSkin clamps: after the last rank-up it would return
    // the current face again as the next one.
    return next <= getMaxRank_Upped() ? sprite_avatar2(next) : Sprite{};
}

}  // namespace vq
