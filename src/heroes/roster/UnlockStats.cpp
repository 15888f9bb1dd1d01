/*
 * Shows which level bonuses a hero has reached, explains one in a tooltip when tapped, and
 * announces a new one in a banner. OnShow stores the hero in idHero and then draws the rows; the
 * rows, the tooltips and the ultimate skill's banner read that field, so OnShow(int) has to come
 * before them for a new hero. Rows and tooltips share IsLocked, which keeps them in agreement.
 * Both kinds of announcement end in ShowBanner, which fills a single banner object.
 */
#include "heroes/roster/UnlockStats.h"

#include <optional>

#include "data/tables/ConfigDataManager.h"
#include "heroes/HeroGrowth.h"
#include "platform/scene/Schema.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"
#include "shell/dialogs/DialogManager.h"

namespace vq {

namespace {

using Feature = HeroDataRecord::FeatureAtLevel;

constexpr float kToolTipSeconds = 2;
/// By `FeatureOption`.
constexpr std::array kTitleKeys{"Feature.Ultimate", "Feature.Damage", "Feature.Hp", "Feature.Speed", "Feature.Energy"};

std::string Title(FeatureOption option) {
    // The option's number is the index, so the keys must keep the enum's order; at() throws for an
    // option beyond them.
    return Localize(kTitleKeys.at(int(option)));
}

bool IsLocked(const HeroDataRecord& hero, const Feature& feature) {
    // The stored level is one below the shown one: a feature requiring 10 opens at getLevel() 9. A
    // hero at the top level of the current rank has no locked feature, even if the requirement is
    // higher.
    return hero.getLevel() + 1 < feature.Level_Require && hero.getLevel() < hero.getMaxLevel_RankCurrent();
}

std::string Percent(const Feature& feature) {
    // The table holds a fraction, so 0.25 becomes +25%.
    return Format("<color=#6FEE55>+{0}%</color>", feature.percent * 100);
}

/// What a feature gives. The ultimate skill has no number, and says `unlockedKey` instead.
std::string Benefit(const Feature& feature, std::string_view unlockedKey) {
    if (feature.idOption == FeatureOption::Ultimate_Skill) return Localize(unlockedKey);
    return feature.isAllHeroes ? Localize("Feature.AllHeroes", Percent(feature)) : Percent(feature);
}

}  // namespace

VQ_COMPONENT(UnlockStats);

void UnlockStats::describe(Schema<UnlockStats>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(levelStats, spriteBG, sprHp, sprSpeed, sprKi, sprDamage, imgProgress, txtProgress, objFeatureUnlock,
              imgIconFeatureUnlock, txtTitleFeatureUnlock, txtInfoFeatureUnlock, rtfPanel);
    VQ_HANDLERS(OnBtnFeature, CloseBanner);
}

void UnlockStats::OnShow(int hero) {
    idHero = hero;
    const HeroDataRecord& record = ConfigDataManager::Hero(hero);
    const int shownLevel = record.getLevel() + 1;
    // The cast keeps this from being an integer division: getLevel() 4 with a maximum of 20 fills
    // 5/20, a quarter of the bar.
    imgProgress->fill = float(shownLevel) / float(record.getMaxLevel_1());
    txtProgress->SetText(Format("{0}/{1}", shownLevel, record.getMaxLevel_1()));
    for (int row = 0; row < Count(levelStats); ++row) ShowRow(row);
}

void UnlockStats::ShowRow(int row) {
    const HeroDataRecord& hero = ConfigDataManager::Hero(idHero);
    const Feature& feature = hero.feature_atlevel.at(row);
    const bool isLocked = IsLocked(hero, feature);
    // An open first row has no text, only its icon and background; the other open rows show their
    // percentage.
    const std::string text = isLocked  ? Localize("Feature.Level", feature.Level_Require)
                             : row > 0 ? Percent(feature)
                                       : "";
    levelStats[row].SetData(text, isLocked, spriteBG[isLocked ? 0 : 1], GetFeatureIcon(idHero, feature.idOption));
    // The lock is tested first, so a locked row never calls TakePendingBanner. If several rows
    // have a banner pending, the last one drawn is what the shared banner shows.
    if (!isLocked && TakePendingBanner(idHero, row)) OnShowUnlockFeature(idHero, row);
}

void UnlockStats::OnBtnFeature(int id) {
    const HeroDataRecord& hero = ConfigDataManager::Hero(idHero);
    const Feature& feature = hero.feature_atlevel.at(id);
    const std::string info = IsLocked(hero, feature) ? Localize("Feature.Locked", feature.Level_Require)
                                                     : Benefit(feature, "Feature.IsUnlocked");
    const Vec2 place = levelStats.at(id).imgBG->object().Position();
    // Without a panel no area is passed on, and the tooltip isn't held inside one.
    DialogManager::I().ShowToolTip(place, Title(feature.idOption), info, nullptr, kToolTipSeconds,
                                   rtfPanel ? std::optional(rtfPanel->WorldRect()) : std::nullopt);
}

void UnlockStats::OnShowUnlockFeature(int hero, int idFeature) {
    const Feature& feature = ConfigDataManager::Hero(hero).feature_atlevel.at(idFeature);
    ShowBanner(hero, feature.idOption, Benefit(feature, "Feature.Unlocked"));
}

void UnlockStats::ShowUnlockUltraSkill() {
    // Uses the hero of the last OnShow, whereas OnShowUnlockFeature is told its hero.
    const std::string skill = Localize(ConfigDataManager::Hero(idHero).SkillUltraName);
    ShowBanner(idHero, FeatureOption::Ultimate_Skill, Localize("Feature.SkillUnlocked", skill));
}

void UnlockStats::ShowBanner(int hero, FeatureOption option, std::string info) {
    imgIconFeatureUnlock->sprite = GetFeatureIcon(hero, option);
    txtTitleFeatureUnlock->SetText(Title(option));
    txtInfoFeatureUnlock->SetText(std::move(info));
    // Activated last, once the icon and texts are in place. A call while the banner is open
    // replaces its content.
    objFeatureUnlock->SetActive(true);
}

Sprite UnlockStats::GetFeatureIcon(int hero, FeatureOption option) const {
    switch (option) {
        case FeatureOption::Damge: return sprDamage;
        case FeatureOption::HP: return sprHp;
        case FeatureOption::Speed: return sprSpeed;
        case FeatureOption::KI: return sprKi;
        // The ultimate skill lands here. Its icon is the hero's own, which is why the hero is a
        // parameter.
        default: return ConfigDataManager::Hero(hero).UltraButton().normal;
    }
}

}  // namespace vq
