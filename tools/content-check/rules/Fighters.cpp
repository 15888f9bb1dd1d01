/*
 * Checks that heroes and enemies have the hit records, strike times and animations their moves
 * rely on, and that the fighter and battle templates are laid out as expected. CheckStats loads
 * the fighters one by one and passes each to CheckHits, CheckTimes and CheckAnimations, the last
 * two of which compare it with the rig. CheckBody and CheckClashControls work on templates and
 * report through LogFault, since they get no Findings. The other rules look at the rig's Hit
 * events and at the numbers the lessons depend on.
 */
#include "data/tables/ConfigDataManager.h"
#include "fighters/Fighter.h"
#include "fighters/body/AnimationIndex.h"
#include "fighters/body/SpineAnimator.h"
#include "match/hud/InGameGUI.h"
#include "match/hud/InputManager.h"
#include "platform/core/EnumNames.h"
#include "platform/skeleton/Rig.h"
#include "skills/HitboxArea.h"
#include "tools/content-check/Rule.h"

namespace vq {
namespace {

using enum HitDataIndexName;

/// When an animation first strikes.
std::optional<float> StrikeTime(std::string_view name) {
    const Animation* animation = LoadRig().FindAnimation(name);
    // The result is empty both for an animation that the rig lacks and for one without a Hit
    // event.
    if (!animation) return std::nullopt;
    const auto hit = std::ranges::find(animation->events, SpineAnimator::kHitEvent, &Animation::Marker::name);
    return hit == animation->events.end() ? std::nullopt : std::optional(hit->time);
}

void CheckHits(Findings& findings, const std::string& place, const std::vector<HitData>& hits) {
    for (int i = int(ATK_COMBO_1); i <= int(ULTRA_MOVE); ++i) {
        const auto index = HitDataIndexName(i);
        // SUPER_ATK_2 may be absent; every other index from ATK_COMBO_1 to ULTRA_MOVE, both
        // included, needs a record.
        if (index != SUPER_ATK_2 && std::ranges::find(hits, index, &HitData::index) == hits.end()) {
            findings.Add(place, "has no hit record {}", EnumName(index));
        }
    }
    for (const HitData& hit : hits) {
        // Two counters would answer each other for ever, and a breaking hit is never answered.
        if (hit.canCounter && (hit.index == COUNTER || hit.hitType == HitType::Broken)) {
            findings.Add(place, "{} must not allow a counter", EnumName(hit.index));
        }
    }
}

void CheckTimes(Findings& findings, const std::string& place, const CharacterInfo& stats) {
    const auto strikesBefore = [&](std::string_view animation, float limit) {
        // An animation without a strike takes the limit as its time and so fails: with a limit of
        // 0.5 the test reads 0.5 >= 0.5. A strike exactly at the limit is too late as well.
        if (StrikeTime(animation).value_or(limit) >= limit)
            findings.Add(place, "{} must strike before {} s", animation, limit);
    };
    // The loop below indexes atkData up to kComboSteps, so a list of another length ends the check
    // here, and the super move and the counter are not looked at.
    if (Count(stats.atkData) != Fighter::kComboSteps) return findings.Add(place, "needs four combo steps");
    for (int i = 0; i < Fighter::kComboSteps; ++i) {
        const AtkStateData& step = stats.atkData[i];
        strikesBefore(step.Animation(i), step.changeTime);
        if (step.changeTime >= step.endTime) findings.Add(place, "combo step {} ends before it can be chained", i);
    }
    strikesBefore(AnimationIndex::SUPER_ATK_DASH, stats.superMoveData.moveTime);
    strikesBefore(AnimationIndex::SUPER_ATK, stats.superMoveData.endAtkTime);
    strikesBefore(AnimationIndex::COUNTER_PREPARE, stats.counterStateData.endTime);
}

void CheckAnimations(Findings& findings, const std::string& place, const CharacterInfo& stats) {
    std::vector names{stats.animIdle, stats.normalMoveData.anim0, stats.normalMoveData.anim1};
    // Each of these moves names one animation in anim and may name more in anims; all of them must
    // be in the rig.
    for (const SkillMoveData* move : {&stats.ultimateMoveData, &stats.ultraMoveData}) {
        names.push_back(move->anim);
        names.insert(names.end(), move->anims.begin(), move->anims.end());
    }
    for (const std::string& name : names) {
        if (!LoadRig().FindAnimation(name)) findings.Add(place, "the rig has no animation \"{}\"", name);
    }
}

// The loader is a parameter so that heroes and enemies go through the same checks, with ids from 0
// to count - 1.
void CheckStats(Findings& findings, CharacterInfo (*load)(int), int count) {
    for (int id = 0; id < count; ++id) {
        findings.Try("CharacterInfo", [&] {
            const CharacterInfo stats = load(id);
            const std::string place = "CharacterInfo: " + stats.fighterName;
            CheckHits(findings, place, stats.hitDataList);
            CheckTimes(findings, place, stats);
            CheckAnimations(findings, place, stats);
        });
    }
}

void CheckBody(Object& root, std::string_view path) {
    const auto hitboxes = root.FindAllInChildren<HitboxArea>();
    const bool bodyIsFirst = !root.Children().empty() && root.Children().front()->name == "BODY";
    // The order of the tests matters: without children bodyIsFirst is false and the later front()
    // is not reached, and hitboxes.front() is read only when there is exactly one.
    if (!bodyIsFirst || hitboxes.size() != 1 || &hitboxes.front()->object() != root.Children().front()) {
        LogFault("{}.xml: BODY must be the first child, and carry the only HitboxArea", path);
    }
}

void CheckClashControls(Object& root, std::string_view path) {
    InGameGUI& hud = *root.FindAllInChildren<InGameGUI>().at(0);
    // Hiding must come before the loop, which measures what is left afterwards.
    hud.OnHideUI();
    for (const Object* control : {hud.pushBtn.Get(), root.FindChild(button::kScreenTab)}) {
        // A zero x axis means that the control has been scaled to nothing. A control that is not
        // found is reported too.
        if (!control || control->WorldMatrix().x == Vec2{}) {
            LogFault("{}.xml: pushBtn and SCREEN_TAB must be outside tfAllUI, which a skill hides", path);
        }
    }
}

}  // namespace

CONTENT_RULE(FightersHaveTheirMoves) {
    CheckStats(findings, &CharacterInfo::OfHero, Count(ConfigDataManager::configHeroData().records));
    CheckStats(findings, &CharacterInfo::OfEnemy, Count(ConfigDataManager::configFighterNPC().records));
}

CONTENT_RULE(OnlyBlowsStrike) {
    for (const auto& [name, animation] : LoadRig().animations) {
        const auto blow = SpineAnimator::HitOf(name);
        const auto time = StrikeTime(name);
        if (time && !blow) findings.Add("rigs/fighter/animations", "{} has a Hit event but is no blow", name);
        // A dash without a Hit event is reported as well, because an empty optional is unequal to
        // 0.
        if (blow == DASH_ATK && time != 0) findings.Add("rigs/fighter/animations", "{} must strike at time 0", name);
    }
}

CONTENT_RULE(FightersHaveOneBody) {
    for (const std::string path : {"Characters/PLAYER", "Characters/AI"}) {
        findings.Try(path + ".xml", [&] { CheckTemplate(path, CheckBody); });
    }
}

CONTENT_RULE(AClashCanBeTapped) {
    findings.Try("battle/Battle.xml", [] { CheckTemplate("battle/Battle", CheckClashControls); });
}

/// The lessons wait for these moves, so they would never end otherwise.
CONTENT_RULE(LessonsCanBeFinished) {
    const CharacterInfo hero = CharacterInfo::OfHero(0);
    // Both ends are allowed: 1 and 200 pass, 0.5 and 201 do not.
    if (const float cost = hero.normalMoveData.kiCost; cost < 1 || cost > 200) {
        findings.Add("CharacterInfo/Hero", "the first hero's shot must cost 1 to 200");
    }
    // Entry 0 of MAX_KI is the limit before any rank-up.
    if (hero.ultraMoveData.kiCost > float(ConfigDataManager::Hero(0).rankup.MAX_KI.at(0))) {
        findings.Add("CharacterInfo/Hero", "the first hero must be able to pay for the ultra move from the start");
    }
    if (ConfigDataManager::configAI().records.at(3).melee_rate <= 0) {
        findings.Add("DataTable/ConfigAI.json", "row 3 is the tutor's, who must attack");
    }
}

}  // namespace vq
