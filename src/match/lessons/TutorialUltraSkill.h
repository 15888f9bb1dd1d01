#pragma once

#include "data/SingletonMono.h"
#include "data/match/LessonFlags.h"

namespace vq {

/// The lesson of the ultra move, given once, in the battle after the first hero has reached the level that opens it.
class TutorialUltraSkill : public SingletonMono<TutorialUltraSkill>, public UltraLessonFlags {
public:
    /// 0 never shown, 1 started, 2 completed.
    static constexpr const char* kProgressKey = "darez.first.ultra";

    static void describe(Schema<TutorialUltraSkill>& schema);
    static bool IsDue();

    void Awake() override;
    void Start() override;
    void OnDisable() override;

    TutObj objUltra;

private:
    Sequence Lesson();
};

}  // namespace vq
