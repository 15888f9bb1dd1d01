/*
 * Turns a talent and its table value into localized text. Each function looks up the talent's row
 * in kWordings, which gives the key, the unit and the base figure; Amount does the arithmetic that
 * Figure and Description share.
 */
#include "heroes/talents/TalentText.h"

#include <array>

#include "platform/text/Format.h"
#include "platform/text/Localization.h"

namespace vq::talent_text {
namespace {

enum class Unit { Points, Percent, Seconds };

struct Wording {
    std::string_view key;
    Unit unit;
    float base;                     ///< The figure without the talent.
    std::string_view subject = {};  ///< A key, for a description that names what is raised.
};

// Indexed by the number of ETalent, so the rows must keep its order; a talent past the last row
// makes at() throw.
constexpr std::array<Wording, 9> kWordings{{
    {"Heroes.SkillStrength", Unit::Points, 0},
    {"Heroes.SkillRecover", Unit::Percent, 30, "Heroes.MaxHP"},
    {"Heroes.SkillEarnings", Unit::Percent, 0, "Heroes.Coin"},
    {"Heroes.SkillDmgBooster", Unit::Percent, 20, "Heroes.MaxDamage"},
    {"Heroes.SkillHpBooster", Unit::Percent, 30, "Heroes.MaxHP"},
    {"Heroes.SkillEnergy", Unit::Points, 0},
    {"Heroes.SkillSpecial", Unit::Seconds, 5},
    {"Heroes.SkillUltimate", Unit::Seconds, 10},
    {"Heroes.SkillPower", Unit::Percent, 0},
}};

const Wording& WordingOf(ETalent talent) {
    return kWordings.at(static_cast<size_t>(talent));
}

/// Seconds come without their unit, which a description spells out.
std::string Amount(const Wording& wording, float value) {
    if (wording.unit == Unit::Percent) return Format("{0}%", wording.base + 100 * value);
    return ToText(wording.unit == Unit::Seconds ? wording.base - value : value);
}

}  // namespace

std::string Title(ETalent talent) {
    return Localize(Format("{0}Title", WordingOf(talent).key));
}

std::string Info(ETalent talent) {
    return Localize(Format("{0}Info", WordingOf(talent).key));
}

std::string Figure(ETalent talent, float value) {
    // Percentages add to the base and seconds are taken off it: base 30 with 0.03 gives 33%, base
    // 5 with 0.2 gives 4.8. Points ignore the base.
    const Wording& wording = WordingOf(talent);
    const std::string amount = Amount(wording, value);
    return wording.unit == Unit::Seconds ? Localize("Talent.Seconds", amount) : amount;
}

std::string Description(ETalent talent, float value) {
    const Wording& wording = WordingOf(talent);
    // Points lose their fraction here, 12.7 becoming 12, while Figure passes the value on uncut.
    const std::string amount = wording.unit == Unit::Points ? ToText(static_cast<int>(value)) : Amount(wording, value);
    if (wording.subject.empty()) return Localize(wording.key, amount);
    // With a subject the amount is the second argument, not the first, and the translations must
    // match that.
    return Localize(wording.key, Localize(wording.subject), amount);
}

}  // namespace vq::talent_text
