/*
 * Draws one bracket place, vacant or taken, and the locked look reuses the unlocked drawing with a
 * default record.
 */
#include "menus/arena/TounamentNode.h"

#include "data/match/GradeArt.h"
#include "data/player/Tournament.h"
#include "platform/scene/Schema.h"
#include "platform/ui/Image.h"

namespace vq {

VQ_COMPONENT(TounamentNode);

void TounamentNode::describe(Schema<TounamentNode>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(imgBackground, imgIcon, objLine, objPlayer, objVacant, spriteBgs);
}

void TounamentRoundUI::describe(Schema<TounamentRoundUI>& schema) {
    VQ_FIELDS(nodes);
}

void TounamentNode::OnShowLocked(const Sprite& background) {
    OnShowUnlocked({}, {}, false);
    // Must follow the call above, which writes its own background.
    imgBackground->sprite = background;
}

void TounamentNode::OnShowUnlocked(const TournamentNodeData& node, const Sprite& player, bool isSettled) {
    // A negative CharId marks a vacant place, unless the player holds it.
    const bool isTaken = node.isUser || node.CharId >= 0;
    imgBackground->sprite = spriteBgs[isTaken];
    // A vacant place keeps its former sprite, which is hidden below but still answered by Face.
    if (isTaken) imgIcon->sprite = node.isUser ? player : GradeArt::spriteChars(node.CharId);
    imgBackground->grey = imgIcon->grey = isSettled && !node.isWin;
    SetActive(imgIcon, isTaken);
    SetActive(objVacant, !isTaken);
    SetActive(objPlayer, node.isUser);
    SetActive(objLine, node.isWin);
}

const Sprite& TounamentNode::Face() const {
    return imgIcon->sprite;
}

}  // namespace vq
