#pragma once

#include "skills/BaseSkill.h"

namespace vq {

class SpriteRenderer;

/// A beam of three pictures that only grows. It never strikes and never reports, so no fighter has it.
class FingerBeam : public BaseSkill {
public:
    static void describe(Schema<FingerBeam>& schema);

private:
    void Launch() override;
    void Run() override { SetLength(currentDistance + moveSpeed * Time().delta); }
    void SetLength(float length);

    Ref<SpriteRenderer> startPoint;
    Ref<SpriteRenderer> midPoint;
    Ref<SpriteRenderer> endPoint;
    float moveSpeed = 1;
    float currentDistance = 0;
};

}  // namespace vq
