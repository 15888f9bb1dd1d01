/*
 * Answers picture and colour lookups from one shared table asset, in which the grade's numeric
 * value is the row index. Enemy faces take another path: the enemy's record gives a skin name, and
 * the face is found by that name.
 */
#include "data/match/GradeArt.h"

#include "data/tables/Avatars.h"
#include "data/tables/ConfigDataManager.h"
#include "platform/resources/Asset.h"

namespace vq {

namespace {

struct GradeLook {
    static void describe(Schema<GradeLook>& schema) { VQ_FIELDS(badge, card, color); }

    Sprite badge;
    Sprite card;
    Color color;
};

struct Looks {
    static void describe(Schema<Looks>& schema) { VQ_FIELDS(grades, lockedCard, stones); }

    std::vector<GradeLook> grades;
    Sprite lockedCard;
    std::vector<Sprite> stones;
};

const Looks& All() {
    return SharedAsset<Looks>("DataTable/GradeArt");
}

const GradeLook& LookOf(ERank grade) {
    // The order of rows must follow the numeric order of ERank. A grade without a row throws
    // std::out_of_range.
    return All().grades.at(int(grade));
}

}  // namespace

Sprite GradeArt::spriteChars(int enemyId) {
    return FaceOf(ConfigDataManager::Enemy(enemyId).skin_name);
}

Sprite GradeArt::spriteRanks(ERank grade) {
    return LookOf(grade).badge;
}

Color GradeArt::color_Rank(ERank grade) {
    return LookOf(grade).color;
}

Sprite GradeArt::spritesBG1(ERank grade) {
    return LookOf(grade).card;
}

// One locked card serves all grades, so the argument is ignored.
Sprite GradeArt::spritesBG1_Locked(ERank /*grade*/) {
    return All().lockedCard;
}

Sprite GradeArt::spriteBluprintCardBg(ERank grade) {
    return LookOf(grade).card;
}

Sprite GradeArt::spritesStone(int kind) {
    return All().stones.at(kind);
}

}  // namespace vq
