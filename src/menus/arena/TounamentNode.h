#pragma once

#include <array>

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace vq {

class Image;
struct TournamentNodeData;

/// One place in the bracket.
class TounamentNode : public Component {
public:
    static void describe(Schema<TounamentNode>& schema);

    /// In a round that has not been reached.
    void OnShowLocked(const Sprite& background);
    /// Once the round `isSettled`, a fighter who has not won it is greyed.
    void OnShowUnlocked(const TournamentNodeData& node, const Sprite& player, bool isSettled);
    const Sprite& Face() const;

private:
    Ref<Image> imgBackground;
    Ref<Image> imgIcon;
    Ref<Object> objLine;  ///< The lit way to the next round.
    Ref<Object> objPlayer;
    Ref<Object> objVacant;
    std::array<Sprite, 2> spriteBgs;  ///< Empty, taken.
};

/// The places of one round, in the order of its record.
struct TounamentRoundUI {
    static void describe(Schema<TounamentRoundUI>& schema);

    Refs<TounamentNode> nodes;
};

}  // namespace vq
