#pragma once

#include "data/stats/EffectRecords.h"
#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace vq {

class SpawnPool;
enum class SoundIndex;

/// A fighter's way to the battle's pool, "InGameEffect", and its standard effects. An empty template is skipped
/// everywhere.
class FighterEffectSpam : public Component {
public:
    /// Marks the pieces of an aura that take the fighter's colour.
    static constexpr std::string_view kTintedTag = "TINTED";

    static void describe(Schema<FighterEffectSpam>& schema);

    /// Needs the body as the object's first child, and the pool in the scene.
    void Init();
    void OnDestroy() override;

    /// The first registration of a template decides its preload. Pools grow without limit.
    void AddNewPrefab(const Prefab& prefab, int preloadAmount, int limitAmount = 0);
    /// Null for an empty template.
    Object* SpawnPrefab(const Prefab& prefab, Vec2 position = {}, float angle = 0);
    void DespawnPrefab(Object& instance);
    void Despawn(Object& instance, float time);
    void DespawnPrefabs(const Refs<Object>& instances);

    /// The charging aura with its sounds. Hiding either aura hides both.
    void ShowAura(bool isShow, bool isOnGround = true, Color auraColor = {});
    void ShowAuraTranform(bool isShow, Color auraColor = {});
    /// Stays on the body for good.
    void ActiveSuperAuraFX();
    void ActiveTransformAuraFx();

    void SpawnJumpFX();
    void SpawnMoveFX(bool isFlip);
    void SpawnSmokeFX();
    void SpawnBlockFX(Vec2 position, Vec2 right);
    void SpawnFxChangeHero(Vec2 position);
    void SpawnGroundSmashFX() {}
    void SetBodySize(const Object& /*body*/) {}

    /// The world position of an offset in the body's frame, which mirrors with the fighter.
    Vec2 CalculatorSpawnPosition(Vec2 offset) const { return _trans->WorldMatrix() * offset; }
    Vec2 CalculatorSpawnPosition2(Vec2 offset) const { return _trans->Position() + offset; }

    Vec2 effectScaleSize{1, 1};  ///< Of the auras.

private:
    Object* SpawnAtBody(const FighterEffectItem& item);
    void ShowAuraOf(const FighterEffectItem& item, bool isShow, Color color);
    Object* CopyOntoBody(const FighterEffectItem& item);
    void PlaySound(SoundIndex sound) const;

    FighterEffectItem auraPrefab;
    FighterEffectItem chargeKiGround1Prefab;
    FighterEffectItem chargeKiGround2Prefab;
    FighterEffectItem tranformAuraPrefab;
    FighterEffectItem superAuraFx;
    FighterEffectItem jumpFXPrefab;
    FighterEffectItem moveFXPrefab;
    FighterEffectItem smokeFXPrefab;
    FighterEffectItem groundSmash;
    FighterEffectItem blockFxPrefab;
    FighterEffectItem fxChangeHero;

    Ref<Object> _trans;        ///< The body.
    Ref<Object> _spriteTrans;  ///< Where the auras stand.
    Ref<SpawnPool> effectPool;
    Refs<Object> objectSpawn;  ///< The auras that are showing.
};

}  // namespace vq
