#pragma once

#include <optional>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "shell/common/Reward.h"

namespace vq {

class ClipPlayer;

/// A wheel of eight segments that spins to a chosen one, and holds the prize until its owner takes over.
/// Template: ui/wheel/Wheel.
class PrizeWheel : public Component {
public:
    static constexpr int kSegments = 8;

    static void describe(Schema<PrizeWheel>& schema);
    /// The segment under the pointer when the disc stands at this angle.
    static int SegmentAt(float angle);

    /// Turns to `segment`, and after a short pause calls `pay`. Should the wheel be switched off or the game end
    /// before that, the wheel credits `prize` itself, under the tag `source`.
    void Spin(int segment, Reward prize, std::string source, Callback<Reward> pay);
    bool IsSpinning() const { return owed.has_value(); }
    int SegmentUnderPointer() const;

    void Update() override;
    void OnDisable() override { CreditOwed(); }
    void OnQuit() override { CreditOwed(); }

private:
    struct Owed {
        Reward prize;
        std::string source;
    };

    Sequence Turn(int segment, Callback<Reward> pay);
    void Sway();
    void CreditOwed();

    Ref<Object> disc;
    Ref<ClipPlayer> lights;   ///< Has the clips "Idle", "Spin" and "Win".
    Ref<ClipPlayer> pointer;  ///< Plays "Flick" as a segment passes.

    std::optional<Owed> owed;
    int lastSegment = 0;
    double swaysFrom = 0;  ///< Game time. Until then the last prize stays under the pointer.
};

}  // namespace vq
