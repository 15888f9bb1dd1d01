/*
 * Checks skill templates for flawed values, and fighters for moves that they can use. The first
 * rule builds each template under skills and logs the flaw that its BaseSkill reports. The second
 * takes the hero rows and then the enemy rows through CheckMoves, which reports bad moves and adds
 * the classes of the ultimate and ultra skills to one shared set. That set is compared with
 * kMoveSkills only after both loops, since any fighter may be the one that owns a skill.
 */
#include "data/stats/CharacterInfo.h"
#include "data/tables/ConfigDataManager.h"
#include "platform/core/Strings.h"
#include "platform/resources/Content.h"
#include "platform/scene/TypeInfo.h"
#include "skills/BaseSkill.h"
#include "tools/content-check/Rule.h"

namespace vq {
namespace {

/// Every enemy's energy cap in the first chapter and in the first tournament round, the lowest there is.
constexpr float kLeastEnemyKi = 150;

constexpr std::string_view kMoveSkills =
    "StraightBeam UltraStraightBeam BallBeam UltraBallBeam UltraRollingBall UltraSweepBeam SkillLighNight "
    "UltraSalvo UltraDS SpearVolley CrescentVolley BroadsideVolley UltraFallingVolley UltraPalm UltraVerdict "
    "UltraCycloneRush UltraWaveRush UltraPounceRush UltraQuake UltimateEye";

void CheckValues(Object& root, std::string_view path) {
    const auto* skill = root.Find<BaseSkill>();
    if (skill && !skill->Flaw().empty()) LogFault("{}.xml: {}", path, skill->Flaw());
}

/// The class of the skill on a template; empty when it has none.
std::string SkillClassOf(const Prefab& prefab) {
    if (!prefab) return {};
    // The class can be read only from a built object, so an inactive copy is made for it. The name
    // is copied into a string before the copy is destroyed, after which skill must not be used.
    Object& root = InstantiateInactive(prefab);
    const auto* skill = root.Find<BaseSkill>();
    std::string name = skill ? std::string(skill->Type().name) : "";
    root.DestroyNow();
    return name;
}

void CheckMoves(Findings& findings, const CharacterInfo& stats, float kiCap, std::set<std::string, std::less<>>& used) {
    const std::string place = "CharacterInfo: " + stats.fighterName;
    if (SkillClassOf(stats.normalMoveData.projectile.prefab) != "KiBlast") findings.Add(place, "has no ki shot");
    for (const SkillMoveData* move : {&stats.ultimateMoveData, &stats.ultraMoveData}) {
        const std::string& path = move->projectile.prefab.path;
        const std::string skill = SkillClassOf(move->projectile.prefab);
        // An empty class stands for a missing template as well as for one without a BaseSkill, so
        // the finding gives the path instead.
        if (skill.empty() || skill == "FingerBeam") findings.Add(place, "\"{}\" is no skill that strikes", path);
        // A cost equal to the cap passes: an enemy may pay 150 of 150.
        if (move->kiCost > kiCap) findings.Add(place, "{} costs more than the energy cap of {}", path, kiCap);
        // A launch at the very end is too late: with a timeCreate of 0.5, an endTime of 0.5 is
        // reported and 0.6 is not.
        if (move->endTime <= move->projectile.timeCreate) findings.Add(place, "{} ends before its launch", path);
        used.insert(skill);
    }
}

}  // namespace

CONTENT_RULE(SkillsHaveSoundValues) {
    for (const std::string& file : Shared<Content>().List("skills", ".xml")) {
        findings.Try(file, [&] { CheckTemplate(file.substr(0, file.rfind('.')), CheckValues); });
    }
}

CONTENT_RULE(EverySkillHasAnOwnerWhoCanPay) {
    // The transparent comparison lets the string views from Split be looked up without a string
    // made for each.
    std::set<std::string, std::less<>> used;
    findings.Try("CharacterInfo", [&] {
        for (int id = 0; id < Count(ConfigDataManager::configHeroData().records); ++id) {
            CheckMoves(findings, CharacterInfo::OfHero(id), float(ConfigDataManager::Hero(id).rankup.MAX_KI.at(0)),
                       used);
        }
        for (int id = 0; id < Count(ConfigDataManager::configFighterNPC().records); ++id) {
            CheckMoves(findings, CharacterInfo::OfEnemy(id), kLeastEnemyKi, used);
        }
    });
    for (const std::string_view skill : Split(kMoveSkills)) {
        if (!used.contains(skill)) findings.Add("CharacterInfo", "nobody has a {}", skill);
    }
}

}  // namespace vq
