#pragma once

#include <optional>

#include "platform/ui/Touchable.h"

namespace vq {

/// Slides its child `content` along one axis, with inertia and elastic ends. Add a `RectMask` to clip it.
class ScrollView : public Touchable {
public:
    static void describe(Schema<ScrollView>& schema);

    /// 0 at the left or the top, 1 at the other end.
    void SetProgress(float progress);
    /// Jumps so that something inside the content is as near to the middle as the ends allow.
    virtual void Reveal(const Object& target);

    bool TakesDrags() const override { return true; }
    void OnPress(Vec2 point) override;
    void OnDrag(Vec2 point) override;
    void OnRelease(bool inside) override;
    void OnWheel(float notches) override;
    void OnDisable() override;
    void Update() override;

    Ref<Object> content;
    bool vertical = false;

protected:
    /// The content's local position along the axis, at the first and at the last item.
    struct Range {
        float start;
        float end;

        float Clamp(float offset) const { return std::clamp(offset, std::min(start, end), std::max(start, end)); }
    };

    virtual Range Limits() const;
    /// One step of the motion while no finger holds the content.
    virtual void Settle();

    float Along(Vec2 v) const { return vertical ? v.y : v.x; }
    float Offset() const { return Along(content->LocalPosition()); }
    void SetOffset(float offset);
    /// The offset that puts a target in the middle.
    float OffsetOf(const Object& target) const;
    void ArrangeContent() const;

    float velocity = 0;

private:
    float FingerAt(Vec2 point) const { return Along(object().WorldMatrix().Inverse() * point); }

    std::optional<float> grip;  ///< The offset less the finger's place, while it is held.
    float lastOffset = 0;
};

/// A scroll view that comes to rest with one of its content's children in the middle.
class SnapList : public ScrollView {
public:
    static void describe(Schema<SnapList>& schema);

    int Selected() const { return selected; }
    Object* SelectedItem() const;
    /// Selects at once, raises the event even for the item already selected, and glides or jumps there.
    void ScrollTo(int index, bool glide = true);

    void Reveal(const Object& target) override;
    void OnRelease(bool inside) override;
    void OnWheel(float notches) override;
    void LateUpdate() override;

    Event<> onSelectionChanged;

private:
    Range Limits() const override;
    void Settle() override;
    int NearestTo(float offset) const;

    float sideScale = 1;  ///< Of the items that are not in the middle.
    int selected = 0;
};

}  // namespace vq
