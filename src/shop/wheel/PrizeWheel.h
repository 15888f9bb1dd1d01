#pragma once

#include <optional>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "shell/common/Reward.h"

namespace vq {

class ClipPlayer;

/// A wheel of eight segments that spins to a chosen one. The prize was drawn and owed when the spin was paid for; the
/// wheel holds its ticket until its owner takes over. Template: ui/wheel/Wheel.
class PrizeWheel : public Component {
public:
    static constexpr int kSegments = 8;

    static void describe(Schema<PrizeWheel>& schema);
    /// The segment under the pointer when the disc stands at this angle.
    static int SegmentAt(float angle);

    /// Turns to `segment`, and after a short pause hands `prize` and the ticket that owes it to `pay`. Should the
    /// wheel be switched off or the game end before that, the wheel pays the ticket off itself.
    void Spin(int segment, Reward prize, int ticket, Callback<Reward, int> pay);
    bool IsSpinning() const { return owed.has_value(); }
    int SegmentUnderPointer() const;

    void Update() override;
    void OnDisable() override { PayOwed(); }
    void OnQuit() override { PayOwed(); }

private:
    struct Owed {
        Reward prize;
        int ticket = 0;
    };

    Sequence Turn(int segment, Callback<Reward, int> pay);
    void Sway();
    void PayOwed();

    Ref<Object> disc;
    Ref<ClipPlayer> lights;   ///< Has the clips "Idle", "Spin" and "Win".
    Ref<ClipPlayer> pointer;  ///< Plays "Flick" as a segment passes.

    std::optional<Owed> owed;
    int lastSegment = 0;
    double swaysFrom = 0;  ///< Game time. Until then the last prize stays under the pointer.
};

}  // namespace vq
