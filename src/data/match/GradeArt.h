#pragma once

#include "data/Enums.h"
#include "platform/core/Color.h"
#include "platform/render/Sprite.h"

namespace vq {

/// The part of `GameManager` that gives every screen the same pictures and colours for grades, stones and enemies.
class GradeArt {
public:
    /// An enemy's face.
    static Sprite spriteChars(int enemyId);
    /// A grade's badge and colour.
    static Sprite spriteRanks(ERank grade);
    static Color color_Rank(ERank grade);
    /// The card behind a hero who is owned, and behind one who is not.
    static Sprite spritesBG1(ERank grade);
    static Sprite spritesBG1_Locked(ERank grade);
    /// The card behind a reward of a grade.
    static Sprite spriteBluprintCardBg(ERank grade);

    static Sprite spritesStone(int kind);
};

}  // namespace vq
