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
    /// The card behind a reward: by grade, for coins and common keys, and for gems and epic keys.
    static Sprite spriteBluprintCardBg(ERank grade);
    static Sprite CoinCardBg();
    static Sprite GemCardBg();

    static Sprite spritesStone(int kind);
    /// The grade that a kind of stone leads to, which also names and colours it.
    static ERank StoneGrade(int kind) { return static_cast<ERank>(kind + 2); }
};

}  // namespace vq
