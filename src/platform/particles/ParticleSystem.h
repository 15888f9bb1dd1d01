#pragma once

#include "platform/particles/Particle.h"
#include "platform/render/Drawable.h"
#include "platform/render/Sprite.h"

namespace vq {

/// Sparks, smoke and confetti, in the world or on a canvas. Particles are only made when they are drawn, so a system
/// that nobody looks at costs nothing.
class ParticleSystem : public Drawable, public ParticleSettings {
public:
    static void describe(Schema<ParticleSystem>& schema);

    void OnEnable() override;
    void OnDisable() override { Clear(); }
    void Draw(Painter& painter) override;

    /// Starts afresh. Like `Stop` and `IsPlaying`, it includes the systems under this object.
    void Play();
    /// Emits no more; what is in the air lives on.
    void Stop();
    /// Until the longest possible life after the last birth, whatever the particles happened to draw.
    bool IsPlaying() const;

    std::vector<Sprite> sprite;  ///< Each particle takes one; without any they are squares.
    bool additive = false;
    bool realTime = false;
    bool playOnEnable = true;

private:
    /// One playing, in seconds since its start.
    struct Run {
        double startedAt;
        double emitsUntil;
        double drawnUntil = std::numeric_limits<double>::lowest();
        std::optional<Vec2> lastPlace;
    };

    void Restart();
    void Clear();
    double Clock() const { return realTime ? Time().realNow : Time().now; }
    double Age() const { return Clock() - run->startedAt; }
    float LongestLife() const { return std::max(life.min, life.max); }
    void CatchUp(const Affine& emitter);
    void DrawParticle(const Painter& painter, const Particle& particle) const;

    std::optional<Run> run;
    std::vector<Particle> particles;
};

}  // namespace vq
