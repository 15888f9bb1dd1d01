#pragma once

#include "platform/core/Color.h"

namespace vq {

enum class FontWeight { Black, Bold };
enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };
enum class LetterCase { AsWritten, Upper, Lower };

/// What decides where the letters of a text go.
struct TextFormat {
    FontWeight weight = FontWeight::Black;
    float size = 20;
    TextAlign align = TextAlign::Center;
    VerticalAlign valign = VerticalAlign::Middle;
    LetterCase letterCase = LetterCase::AsWritten;
    bool wrap = true;
    bool fit = true;           ///< Shrinks until the text is inside its box.
    float lineSpacing = 1.2f;  ///< From baseline to baseline, in ems.
    float letterSpacing = 0;   ///< In ems.

    bool operator==(const TextFormat&) const = default;
};

/// How the letters are painted.
struct TextLook {
    float shear = 8;       ///< Degrees to the right.
    float outline = 0.1f;  ///< In ems.
    float shadow = 0.07f;  ///< How far below the outline is repeated, in ems.
    Color outlineColor = kInk;
    Color gradient = kWhite;  ///< The tint that the letters take on towards the baseline.
};

}  // namespace vq
