/*
 * Fills the stat panel for one hero in one of two readings, chosen by whether the hero is
 * unlocked. An owned hero shows its present stats, with the gain of the next level while an
 * upgrade is on offer; another shows its stats at a level cap. OnShowInfor sets the titles and
 * then has the stats and the grade filled in by the same test, so titles and figures belong
 * together. The panel keeps no hero between calls, so it has to be called again after a change.
 */
#include "heroes/roster/InforHero.h"

#include "data/match/GradeArt.h"
#include "data/stats/CharacterInfo.h"
#include "data/tables/ConfigDataManager.h"
#include "heroes/HeroDisplay.h"
#include "platform/scene/Schema.h"
#include "platform/text/Format.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"
#include "shell/common/FragmentBar.h"

namespace vq {

void InforHero::describe(Schema<InforHero>& schema) {
    VQ_FIELDS(txtHp, txtSpeed, txtAttack, txtKI, txtHpTitle, txtSpeedTitle, txtAttackTitle, txtKITitle, txtLevel,
              txtRank, imgRank, imgSkill_1, imgSkill_2, txtSkill_1, txtSkill_2, progressFragment, objEffect);
}

void InforHero::OnShowInfor(int id) const {
    const HeroDataRecord& hero = ConfigDataManager::Hero(id);
    const bool isOwned = hero.getUnlocked();
    SetActive(objEffect, hero.isShowUpgrade());
    progressFragment->ShowHero(id);
    txtHpTitle->SetKey(isOwned ? "Heroes.HP" : "Heroes.MaxHP");
    txtAttackTitle->SetKey(isOwned ? "Heroes.Damage" : "Heroes.MaxDamage");
    txtSpeedTitle->SetKey(isOwned ? "Heroes.Speed" : "Heroes.MaxSpeed");
    txtKITitle->SetKey(isOwned ? "Heroes.KI" : "Heroes.MaxKI");
    if (isOwned) {
        ShowOwned(hero, CharacterInfo::OfHero(id));
    } else {
        ShowPromise(hero, CharacterInfo::OfHero(id));
    }
    ShowGrade(hero);
    imgSkill_1->sprite = hero.BeamButton().normal;
    imgSkill_2->sprite = hero.UltraButton().normal;
    txtSkill_1->SetKey(hero.SkillBeamName);
    txtSkill_2->SetKey(hero.SkillUltraName);
}

void InforHero::ShowOwned(const HeroDataRecord& hero, const CharacterInfo& info) const {
    const HeroStats now = HeroStats::At(info, hero.getLevel());
    // Worked out even when no upgrade is on offer, but used only when there is one. At level 4
    // this compares levels 4 and 5.
    const HeroStats next = HeroStats::At(info, hero.getLevel() + 1);
    // Takes a pointer to the member, so one rule serves three stats: 100 now and 110 next give
    // StatText(100, 10), or just StatText(100) without an upgrade.
    const auto text = [&](int HeroStats::*stat) {
        return hero.isShowUpgrade() ? StatText(now.*stat, next.*stat - now.*stat) : StatText(now.*stat);
    };
    txtHp->SetText(text(&HeroStats::hp));
    txtAttack->SetText(text(&HeroStats::damage));
    txtSpeed->SetText(text(&HeroStats::speed));
    // Printed without a gain, unlike the three stats above.
    txtKI->SetText(ToText(info.getMaxKI()));
}

void InforHero::ShowPromise(const HeroDataRecord& hero, const CharacterInfo& info) const {
    // One set of stats, taken at the level cap of the hero's current rank, feeds the three lines
    // below.
    const HeroStats atCap = HeroStats::At(info, hero.getMaxLevel_RankCurrent());
    txtHp->SetText(StatText(atCap.hp));
    txtAttack->SetText(StatText(atCap.damage));
    txtSpeed->SetText(StatText(atCap.speed));
    txtKI->SetText(ToText(hero.rankup.MAX_KI.at(0)));
}

void InforHero::ShowGrade(const HeroDataRecord& hero) const {
    const bool isOwned = hero.getUnlocked();
    // An owned hero shows the grade it has, another the highest it can reach. Sprite, colour and
    // rank text all follow from this one choice.
    const ERank grade = isOwned ? hero.getRank() : hero.getMaxRank();
    const Color color = GradeArt::color_Rank(grade);
    imgRank->sprite = GradeArt::spriteRanks(grade);
    txtRank->SetText(RankText(isOwned ? "Heroes.Rank" : "Heroes.MaxRank", grade, color));
    // A hero that is not owned counts as level 0 here, whatever its record says.
    txtLevel->SetText(LevelText(isOwned ? hero.getLevel() : 0, hero.getMaxLevel_RankCurrent()));
    txtLevel->color = color;
}

}  // namespace vq
