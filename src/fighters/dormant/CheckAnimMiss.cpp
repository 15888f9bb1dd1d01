/*
 * Walks a map of stat records and builds one string of labels for the skill moves that use a given
 * animation.
 */
#include "fighters/dormant/CheckAnimMiss.h"

namespace vq {
namespace {

// With the label "Orla_ultra", a match on the main animation gives "Orla_ultra/" and each matching
// variant adds "Orla_ultras/".
std::string Uses(const SkillMoveData& move, std::string_view animation, const std::string& label) {
    std::string uses = move.anim == animation ? label + "/" : "";
    for (const std::string& variant : move.anims) {
        if (variant == animation) uses += label + "s/";
    }
    return uses;
}

}  // namespace

std::string CheckAnimMiss(std::string_view strAnimMiss, const std::map<std::string, CharacterInfo>& characterInfos) {
    std::string info;
    for (const auto& [name, stats] : characterInfos) {
        info += Uses(stats.ultimateMoveData, strAnimMiss, name + "_beam");
        info += Uses(stats.ultraMoveData, strAnimMiss, name + "_ultra");
    }
    return info;
}

}  // namespace vq
