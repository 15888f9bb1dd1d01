#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "shell/common/Owed.h"

namespace vq {

class ClipPlayer;

/// A wheel of eight segments that spins to a chosen one. The prize was drawn and owed when the spin was paid for; the
/// wheel holds it until it hands it on to whatever shows it. Template: ui/wheel/Wheel.
class PrizeWheel : public Component {
public:
    static constexpr int kSegments = 8;

    static void describe(Schema<PrizeWheel>& schema);
    /// The segment under the pointer when the disc stands at this angle.
    static int SegmentAt(float angle);

    /// Turns to `segment`, and after a short pause hands `prize` on to `show`. Should the wheel be switched off
    /// before that, it pays the prize itself.
    void Spin(int segment, const Owed& prize, Callback<Owed> show);
    bool IsSpinning() const { return !held.IsEmpty(); }
    int SegmentUnderPointer() const;

    void Update() override;
    void OnDisable() override;

private:
    Sequence Turn(int segment, Callback<Owed> show);
    void Sway();

    Ref<Object> disc;
    Ref<ClipPlayer> lights;   ///< Has the clips "Idle", "Spin" and "Win".
    Ref<ClipPlayer> pointer;  ///< Plays "Flick" as a segment passes.

    OwedHold held;  ///< The prize, while the wheel turns.
    int lastSegment = 0;
    double swaysFrom = 0;  ///< Game time. Until then the last prize stays under the pointer.
};

}  // namespace vq
