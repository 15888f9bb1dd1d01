#pragma once

#include "data/Enums.h"
#include "fighters/BaseCharInfo.h"
#include "fighters/states/BasicState.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Component.h"

namespace vq {

class AudioHandle;
class CharHub;
class FighterEffectSpam;
class FighterMoveController2D;
class FxHero;
class GhostEffect;
class Hub;
class SpineAnimator;

/// A combatant as skills, the HUD and its opponent see it: a line-up with health and energy, and a body.
/// The object stands at the centre of the body.
class BaseCharacter : public Component {
public:
    static void describe(Schema<BaseCharacter>& schema);

    Ref<BaseCharacter> _oppenent;
    LayerMask opMask;  ///< Where the opponent's body is.
    Ref<FxHero> fxHero;
    Ref<SpineAnimator> animator;
    Ref<FighterEffectSpam> effectSpam;
    Ref<GhostEffect> ghostEffect;
    Ref<AudioHandle> audioHandle;
    Ref<FighterMoveController2D> moveHandler;
    Ref<Object> bodyTrans;  ///< Mirrored while the fighter looks left.
    Ref<Hub> hub;           ///< Empty outside a battle.

    std::vector<BaseCharInfo> baseCharInfos;  ///< One slot, or three in the 3v3 mode.
    int currentChar = 0;
    int currentPowerLevel = 0;
    BasicState* currentState = &nullState;
    HitDataIndexName currentHitDataIndex = HitDataIndexName::NONE;  ///< What the attack detector deals next.

    bool isFacingRight = false;
    bool isStrongSkill = false;  ///< Its ultimate or ultra move runs; the opponent's death waits for that.
    bool canBeDashAtk = false;   ///< Winding up or knocked about, so that the computer may dash at it.
    bool canCounterAtk = false;
    bool LockUltraSkill = false;
    bool trainingMode = false;
    bool isIEDead = false;         ///< Its death sequence has begun.
    bool isSwitchWenDead = false;  ///< A fallen member is being replaced.

    // The active member

    BaseCharInfo& currentCharInfo() { return baseCharInfos.at(currentChar); }
    const BaseCharInfo& currentCharInfo() const { return baseCharInfos.at(currentChar); }
    const CharacterInfo& currentPowerData() const { return currentCharInfo().levelPowerInfo.at(currentPowerLevel); }
    bool isMaxPowerLevel() const { return currentPowerLevel == Count(currentCharInfo().levelPowerInfo) - 1; }
    int Level() const { return currentCharInfo().level; }
    int rankUp() const { return currentCharInfo().rankUp; }
    int def() const { return currentPowerData().def; }
    /// Null when the stat asset has no such record.
    const HitData* GetHitData(HitDataIndexName index) const;

    int HP() const { return currentCharInfo().hp; }
    int MaxHP() const { return currentCharInfo().maxHP; }
    float KI() const { return currentCharInfo().ki; }
    float MaxKI() const { return currentCharInfo().maxKI; }
    /// Unclamped. At 0 or less the next member enters, or else the fighter dies.
    void SetHP(int value);
    /// Unclamped.
    void SetKI(float value);

    bool isDead() const { return dead; }
    /// Lying on the floor, for good or until the next member enters. Nothing can strike it there.
    virtual bool IsDown() const { return dead; }
    bool AllRight() const { return std::ranges::all_of(baseCharInfos, &BaseCharInfo::IsAlive); }
    StateID stateID() const { return currentState->ID(); }

    // The body

    Vec2 Position() const { return object().Position(); }
    bool Flip() const { return bodyTrans && bodyTrans->scale.x < 0; }
    /// The way that it looks.
    Vec2 Right() const { return {Flip() ? -1.0f : 1.0f, 0}; }
    Vec2 Up() const { return bodyTrans->Up(); }
    Vec2 GetOpDirection() const { return (_oppenent->Position() - Position()).Normalized(); }
    float GetOpDistance() const { return Distance(Position(), _oppenent->Position()); }
    /// The world position of an offset in the body's frame.
    Vec2 CalculatorSpawnPos(Vec2 offset) const { return bodyTrans->WorldMatrix() * offset; }
    /// Sets the body upright.
    void OnRightBody() { bodyTrans->SetWorldAngle(0); }
    void PlayAnimation(std::string_view animName);
    void PlaySound(SoundIndex sound);

    // The course of a battle

    virtual void InitFighter(const std::vector<int>& charIds, bool isHero) = 0;
    virtual void StartFight() {}
    virtual void OnWin() {}
    virtual void OnPause() {}
    virtual void OnResume() {}
    /// Makes another member the active one. A slot that is missing or has fallen is ignored.
    void SwitchChar(int id);
    /// The revive: every member gets back a share of its health.
    void Reborn();
    /// For the debug console: the whole line-up falls at once.
    void Kill() { OnDead(); }

    /// On the struck fighter, with the point of contact.
    virtual void OnGetHit(const HitData& /*hit*/, Vec2 /*position*/) {}
    /// On the attacker, from its detector.
    virtual void hitOpponent(Vec2 /*position*/) {}
    /// The opponent has entered a state.
    virtual void AlertAI(StateID /*stateID*/) {}
    /// The opponent winds up a skill.
    virtual void AlertUltimateMove() {}

protected:
    void LoadCharInfo(const std::vector<int>& charIds, bool isHero);
    void InitHub(bool isPlayer);
    /// Shows the active member on the HUD and on the rank badge.
    void ShowActiveChar();
    void ShowRank(ERank rank);
    /// Stops the fight and hides the HUD, for a short scene.
    static void HoldFight();
    /// Gives the HUD back after that scene, and lets the fight go on if nothing else holds it.
    void ResumeFight() const;

    /// What `SetHP` stores for a value.
    virtual int CheckHp(int hp) { return hp; }
    virtual void OnUpdateHP();
    virtual void OnDead();
    virtual void OnCharSwitched() {}
    virtual void RebornWithCharStart() {}
    virtual void RebornWithCharEnter() {}
    virtual void RebornWithCharComplete() {}
    /// Down for good, or while the next member enters.
    bool HoldsFight() const { return dead || isSwitchWenDead; }

private:
    void OnOutOfHP();
    void ShowOnButton(CharHub& button, int slot);
    void SwapTeamButtons(int previous);
    void RedrawTeamButtons();
    Sequence IEReborWithChar(int slot);

    NullState nullState;
    bool dead = false;
};

}  // namespace vq
