/*
 * Brings a playing system up to date only when it is drawn. Draw has CatchUp make the births since
 * the last draw and drop the dead, then poses the rest at that same moment. Restart begins a run
 * and Clear ends it; Age and CatchUp read the run, so it must exist before they are called.
 */
#include "platform/particles/ParticleSystem.h"

#include "platform/render/Painter.h"
#include "platform/scene/Schema.h"

namespace vq {

VQ_COMPONENT(ParticleSystem);

void ParticleSystem::describe(Schema<ParticleSystem>& schema) {
    schema.Base<Drawable>();
    VQ_FIELDS(sprite, additive, realTime, playOnEnable, delay, duration, loop, prewarm, burst, rate);
    VQ_FIELDS(shape, area, direction, spread, radial, space, life, speed, size, angle, spin, gravity, drag, sway);
    VQ_FIELDS(align, stretch, tints, speedOverLife, sizeOverLife, alphaOverLife, colorOverLife);
    VQ_HANDLERS(Play, Stop);
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) Restart();
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : object().FindAllInChildren<ParticleSystem>()) {
        if (system->IsLive()) system->Restart();
    }
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : object().FindAllInChildren<ParticleSystem>()) {
        // The min keeps a second Stop from moving the end later. The run itself stays, so that
        // living particles are still drawn.
        if (system->run) system->run->emitsUntil = std::min(system->run->emitsUntil, system->Age());
    }
}

bool ParticleSystem::IsPlaying() const {
    return std::ranges::any_of(object().FindAllInChildren<ParticleSystem>(), [](const ParticleSystem* system) {
        // With delay 1, duration 2, some rate and a longest life of 3, this holds until age 6. A
        // loop's end is infinite until Stop sets it.
        return system->run && system->Age() < system->run->emitsUntil + system->LongestLife();
    });
}

void ParticleSystem::Draw(Painter& painter) {
    if (!run) return;
    const bool inWorld = space == ParticleSpace::World;
    // World particles keep the emitter's matrix from their birth. Local ones get the identity,
    // since the painter already places them.
    CatchUp(inWorld ? object().WorldMatrix() : Affine{});
    const Painter base = inWorld ? painter.InWorld() : painter;
    for (const Particle& particle : particles) DrawParticle(base, particle);
}

void ParticleSystem::Restart() {
    particles.clear();
    // Without a rate the last birth is the burst, right after the delay.
    run = {Clock(), loop ? std::numeric_limits<double>::infinity() : delay + (rate > 0 ? duration : 0)};
}

void ParticleSystem::Clear() {
    particles.clear();
    run.reset();
}

void ParticleSystem::CatchUp(const Affine& emitter) {
    const double now = Age();
    // Anything born earlier would be dead by now. This bounds the work after a long time undrawn,
    // and replaces the endless window of a first draw.
    const double from = std::max(run->drawnUntil, now - LongestLife());
    const Vec2 lastPlace = run->lastPlace.value_or(emitter.origin);
    for (const double time : BirthsBetween(*this, from, std::min(now, run->emitsUntil))) {
        Particle& particle = particles.emplace_back(Particle::Emit(*this, time, VisualRandom()));
        // Spread along the emitter's way, so that a fast one leaves a trail and not clumps.
        particle.emitter = emitter;
        particle.emitter.origin = Lerp(lastPlace, emitter.origin, float((time - from) / (now - from)));
    }
    run->drawnUntil = now;
    run->lastPlace = emitter.origin;
    // Must follow the births: a new particle may have drawn a life shorter than the longest and be
    // over already.
    std::erase_if(particles, [&](const Particle& particle) { return !particle.IsAliveAt(now); });
}

void ParticleSystem::DrawParticle(const Painter& painter, const Particle& particle) const {
    const Particle::Pose pose = particle.PoseAt(*this, run->drawnUntil);
    const Painter placed = painter.Moved(particle.emitter * Affine::From(pose.position, pose.angle, pose.size));
    const Paint paint{pose.color * color, additive};
    if (sprite.empty()) return placed.Draw({}, Rect::Around({}, {1, 1}), paint);

    // The phase is fixed at birth, so a particle keeps its picture. The min covers a phase of
    // exactly 1.
    const Sprite& picture = sprite[std::min(ToInt(particle.phase * Count(sprite)), Count(sprite) - 1)];
    const Rect bounds = picture.Bounds();
    if (const float width = bounds.Size().x; width > 0)
        placed.Draw(picture, {bounds.min / width, bounds.max / width}, paint);
}

}  // namespace vq
