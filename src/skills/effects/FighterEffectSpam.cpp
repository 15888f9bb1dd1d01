/*
 * Creates a fighter's effects in two ways. Puffs, flashes and the two held auras are spawned from
 * the shared pool, while the super aura and the brief transformation aura are copies hung on the
 * body. Init finds the body, the sprite node and the pool that the spawning calls rely on, so it
 * has to run before them. The held auras share one list, through which hiding them or destroying
 * the fighter hands them back.
 */
#include "skills/effects/FighterEffectSpam.h"

#include "platform/pool/SpawnPool.h"
#include "platform/render/Drawable.h"
#include "platform/scene/Schema.h"
#include "shell/audio/AudioHandle.h"

namespace vq {

namespace {

constexpr std::string_view kPoolName = "InGameEffect";
constexpr float kTransformAuraSeconds = 0.3f;

}  // namespace

VQ_COMPONENT(FighterEffectSpam);

void FighterEffectSpam::describe(Schema<FighterEffectSpam>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(auraPrefab, chargeKiGround1Prefab, chargeKiGround2Prefab, tranformAuraPrefab, superAuraFx, jumpFXPrefab,
              moveFXPrefab, smokeFXPrefab, groundSmash, blockFxPrefab, fxChangeHero, effectScaleSize);
}

void FighterEffectSpam::Init() {
    _trans = object().Children().at(0);
    _spriteTrans = _trans->FindChild("SPRITE");
    effectPool = SpawnPool::Named(kPoolName);
    for (const FighterEffectItem* item :
         {&auraPrefab, &tranformAuraPrefab, &chargeKiGround1Prefab, &chargeKiGround2Prefab, &jumpFXPrefab,
          &smokeFXPrefab, &moveFXPrefab, &groundSmash, &blockFxPrefab, &fxChangeHero}) {
        // Registers each template with nothing built ahead. The super aura is not in the list
        // because it is copied directly and never comes from the pool.
        AddNewPrefab(item->prefab, 0);
    }
}

// The pool outlives a fighter who is replaced in mid-charge.
void FighterEffectSpam::OnDestroy() {
    DespawnPrefabs(objectSpawn);
}

void FighterEffectSpam::AddNewPrefab(const Prefab& prefab, int preloadAmount, int /*limitAmount*/) {
    if (prefab) effectPool->Register(prefab, preloadAmount);
}

Object* FighterEffectSpam::SpawnPrefab(const Prefab& prefab, Vec2 position, float angle) {
    return prefab ? &effectPool->Spawn(prefab, position, angle) : nullptr;
}

void FighterEffectSpam::DespawnPrefab(Object& instance) {
    // This is also reached from OnDestroy, when the pool itself may already be gone.
    if (effectPool) effectPool->Despawn(instance);
}

void FighterEffectSpam::Despawn(Object& instance, float time) {
    effectPool->Despawn(instance, time);
}

void FighterEffectSpam::DespawnPrefabs(const Refs<Object>& instances) {
    for (const Ref<Object>& instance : instances) {
        if (instance) DespawnPrefab(*instance);
    }
}

void FighterEffectSpam::ShowAura(bool isShow, bool /*isOnGround*/, Color auraColor) {
    if (isShow) {
        PlaySound(SoundIndex::KI_CHARGE_START);
        PlaySound(SoundIndex::KI_CHARGE_LOOP);
    } else if (auto* audio = object().Find<AudioHandle>()) {
        // The start sound is left to play out, as only the loop would go on without end.
        audio->StopSoundSmooth(SoundIndex::KI_CHARGE_LOOP);
    }
    ShowAuraOf(auraPrefab, isShow, auraColor);
}

void FighterEffectSpam::ShowAuraTranform(bool isShow, Color auraColor) {
    ShowAuraOf(tranformAuraPrefab, isShow, auraColor);
}

void FighterEffectSpam::ShowAuraOf(const FighterEffectItem& item, bool isShow, Color color) {
    // Taking the list out leaves it empty, so hiding twice hands nothing back a second time. If an
    // aura was shown twice, both go here.
    if (!isShow) return DespawnPrefabs(std::exchange(objectSpawn, {}));
    // The aura is placed once, at the sprite node and with the body's angle at that moment.
    Object* aura = SpawnPrefab(item.prefab, _spriteTrans->Position(), _trans->angle);
    if (!aura) return;
    for (Drawable* piece : aura->FindAllInChildren<Drawable>()) {
        if (piece->object().tag == kTintedTag) piece->color = color;
    }
    aura->scale = aura->scale * effectScaleSize;
    objectSpawn.emplace_back(aura);
}

void FighterEffectSpam::ActiveSuperAuraFX() {
    CopyOntoBody(superAuraFx);
}

void FighterEffectSpam::ActiveTransformAuraFx() {
    // This copy is not in the held list, so hiding the auras does not touch it; it needs its own
    // timed end.
    if (Object* aura = CopyOntoBody(tranformAuraPrefab)) aura->Destroy(kTransformAuraSeconds);
}

// As a child of the body the copy moves and mirrors with it, so the offset is set as it stands, in
// the body's frame.
Object* FighterEffectSpam::CopyOntoBody(const FighterEffectItem& item) {
    if (!item.prefab) return nullptr;
    Object& copy = Instantiate(item.prefab, _trans.Get());
    copy.at = item.offset;
    copy.scale = copy.scale * effectScaleSize;
    return &copy;
}

Object* FighterEffectSpam::SpawnAtBody(const FighterEffectItem& item) {
    // The pool is given a world position, so the offset goes through the body's matrix first: for
    // an unscaled body at x 100, an offset of 10 gives 110, or 90 when it is mirrored.
    return SpawnPrefab(item.prefab, CalculatorSpawnPosition(item.offset));
}

void FighterEffectSpam::SpawnJumpFX() {
    PlaySound(SoundIndex::JUMP);
    SpawnAtBody(jumpFXPrefab);
}

void FighterEffectSpam::SpawnMoveFX(bool isFlip) {
    Object* puff = SpawnAtBody(moveFXPrefab);
    if (puff && isFlip) puff->scale.x = -puff->scale.x;
}

void FighterEffectSpam::SpawnSmokeFX() {
    SpawnAtBody(smokeFXPrefab);
}

void FighterEffectSpam::SpawnBlockFX(Vec2 position, Vec2 right) {
    // The caller supplies the place, so the offset stored with the template is not used. The angle
    // turns the effect to face along `right`.
    SpawnPrefab(blockFxPrefab.prefab, position, right.Angle());
}

void FighterEffectSpam::SpawnFxChangeHero(Vec2 position) {
    SpawnPrefab(fxChangeHero.prefab, position);
}

void FighterEffectSpam::PlaySound(SoundIndex sound) const {
    if (auto* audio = object().Find<AudioHandle>()) audio->PlaySound(sound);
}

}  // namespace vq
