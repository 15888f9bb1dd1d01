/*
 * Fills the main menu's hero plate, campaign progress and ticket counters from the player's state.
 * Show runs the three fillers and sets the talent lock. MenuView calls it after walking in, and a
 * language change calls it again while the component is enabled, because the localized texts are
 * written once and don't update themselves.
 */
#include "menus/main/MenuSummary.h"

#include "data/match/GameManager.h"
#include "data/player/DataManager.h"
#include "data/tables/Campaign.h"
#include "data/tables/ConfigDataManager.h"
#include "platform/scene/Schema.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"
#include "shell/common/FeatureGate.h"

namespace vq {

namespace {

constexpr int kStarsPerChapter = kLevelsPerChapter * kStarsPerLevel;

// Walks the chapter's stars as one flat index and splits it into level and star, both from zero.
// With three stars to a level, index 7 would be star 1 of level 2. Any nonzero stored value counts
// as one star.
int StarsEarned(int chapter) {
    int stars = 0;
    for (int i = 0; i < kStarsPerChapter; ++i) {
        stars += DataManager::I().GetStarLevel(i / kStarsPerLevel, 0, chapter, i % kStarsPerLevel) != 0;
    }
    return stars;
}

}  // namespace

VQ_COMPONENT(MenuSummary);

void MenuSummary::describe(Schema<MenuSummary>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(txtHeroName, txtHeroLevel, imgHeroGrade, txtNextLevel, txtStars, imgStars, txtTournamentTickets,
              txtBossTickets, objTournamentLock, objTalentLock);
}

void MenuSummary::OnEnable() {
    Shared<Localization>().onLanguageChanged.Subscribe(this, &MenuSummary::Show);
}

void MenuSummary::OnDisable() {
    Shared<Localization>().onLanguageChanged.Unsubscribe(this);
}

void MenuSummary::Show() {
    ShowHero();
    ShowCampaign();
    ShowArena();
    SetActive(objTalentLock, !IsOpen(Feature::Talents));
}

void MenuSummary::ShowHero() {
    const HeroDataRecord& hero = ConfigDataManager::Hero(GameManager::I().player());
    txtHeroName->SetText(hero.ShownName());
    txtHeroLevel->SetText(Localize("Menu.HeroLevel", hero.getLevel() + 1));
    imgHeroGrade->sprite = GameManager::spriteRanks(hero.getRank());
}

void MenuSummary::ShowCampaign() {
    const DataManager& data = DataManager::I();
    // Chapters() is indexed with this below, so a map number past the last chapter has to be held
    // to the last one.
    const int chapter = std::clamp(data.MapCurrent(), 0, kChapterCount - 1);
    txtNextLevel->SetText(
        Format("{0}-{1} {2}", chapter + 1, data.LevelCurrent() + 1, Localize(Chapters()[chapter].name)));
    const int stars = StarsEarned(chapter);
    txtStars->SetText(Format("{0}/{1}", stars, kStarsPerChapter));
    // Without the cast this would be an integer division, and the bar would stay empty until the
    // last star.
    imgStars->fill = static_cast<float>(stars) / kStarsPerChapter;
}

void MenuSummary::ShowArena() {
    txtTournamentTickets->SetText(ToText(DataManager::I().TournamentTicket()));
    txtBossTickets->SetText(ToText(DataManager::I().BossModeTicket()));
    SetActive(objTournamentLock, !IsOpen(Feature::Tournament));
}

}  // namespace vq
