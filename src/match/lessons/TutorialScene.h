#pragma once

#include "data/SingletonMono.h"
#include "data/match/LessonFlags.h"

namespace vq {

/// The first fight's lesson: it unlocks one control at a time, waits for the player to use it, and then starts the
/// fight in earnest.
class TutorialScene : public SingletonMono<TutorialScene>, public TutorialFlags {
public:
    static void describe(Schema<TutorialScene>& schema);

    void Awake() override;
    void Start() override;
    void OnDisable() override;

    TutObj objMoveJoystic;
    TutObj objCharge;
    TutObj objATK;
    TutObj objKi;
    TutObj objBeam;
    TutObj objTeleport;
    TutObj objBlock;
    TutObj objUltra;

private:
    Sequence Lesson();
    Sequence TeachWalking();
    Sequence TeachAttack();
    Sequence TeachBlock();
    Sequence TeachKiShot();
    Sequence TeachTeleport();
    Sequence TeachCharge();
    Sequence TeachBeam();
    Sequence HandOver();

    /// Unlocks a control and uncovers its button.
    void Teach(TutObj& control, Ref<Object> hint);
    void Lock(TutObj& control);
    void UnlockAll();

    Ref<Object> objLock;   ///< The lesson's overlay.
    Ref<Object> objAlert;  ///< Announces the real fight.
    Ref<Object> objTargetNPC;
    float targetMoveDistance = 0;
    /// The buttons, each out of sight until its step.
    Ref<Object> tfATK, tfKI, tfUltra, tfBeam, tfTele, tfBlock, tfCharge;
};

}  // namespace vq
