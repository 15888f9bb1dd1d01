#pragma once

namespace vq {

/// Makes a chapter's boss team the next enemy, and opens the 3v3 booster dialog, which takes the ticket.
void OfferBossFight(int chapter);

}  // namespace vq
