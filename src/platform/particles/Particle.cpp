/*
 * Works out births and motion in closed form. BirthsBetween lists the birth times in a window,
 * Emit makes all the random choices for one birth, and PoseAt derives everything later from the
 * particle's age and the settings. Since no pose depends on an earlier one, frames can be skipped
 * without changing the motion.
 */
#include "platform/particles/Particle.h"

#include "platform/core/Strings.h"

namespace vq {
namespace {

constexpr float kSwaysPerSecond = 0.5f;

float Pick(Between range, RandomSource& random) {
    return Lerp(range.min, range.max, random.Value());
}

// The values are spread evenly over progress 0 to 1, so three of them lie at 0, 0.5 and 1. At
// progress 1 the index is already the last, and the min keeps its neighbour in range.
template <class T>
T Sample(const std::vector<T>& curve, float progress, T whenEmpty) {
    if (curve.empty()) return whenEmpty;
    const int last = Count(curve) - 1;
    const float along = Clamp01(progress) * last;
    const int index = ToInt(along);
    return Lerp(curve[index], curve[std::min(index + 1, last)], along - index);
}

/// The area under a curve up to `progress`.
float Integral(const std::vector<float>& curve, float progress) {
    const int spans = std::max(Count(curve) - 1, 1);
    float area = 0;
    for (int i = 0; i < spans && i < progress * spans; ++i) {
        const float from = float(i) / spans;
        const float to = std::min(float(i + 1) / spans, progress);
        // The curve is straight within a span, so the value at the middle times the width is the
        // exact area. For the curve 1, 0 up to 0.5 that is 0.75 * 0.5 = 0.375. An empty curve
        // counts as 1 throughout and gives back the progress.
        area += Sample(curve, (from + to) / 2, 1.0f) * (to - from);
    }
    return area;
}

// In units of half the area, which Emit multiplies in; that is what turns the circle into an
// ellipse.
Vec2 PointIn(EmitterShape shape, RandomSource& random) {
    switch (shape) {
        case EmitterShape::Circle: return random.InsideUnitCircle();
        case EmitterShape::Ring: return Vec2::FromAngle(random.Range(0.0f, 360.0f));
        default: return {random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
    }
}

Vec2 PositionAt(const Particle& particle, const ParticleSettings& settings, float age) {
    const float drag = settings.drag;
    // Slowing a particle is treated as slowing its clock: this is the age weighted by the speed
    // curve. The sway below uses the plain age and is not slowed.
    const float time = Integral(settings.speedOverLife, age / particle.life) * particle.life;
    // These are the integrals of motion under drag, for the starting velocity and for gravity.
    // With drag 2 and time 1 they give about 0.432 and 0.284, against 1 and 0.5 without drag.
    // Below the threshold the plain formulas avoid dividing by almost nothing.
    const float coasted = drag > 0.01f ? (1 - std::exp(-drag * time)) / drag : time;
    const float fallen = drag > 0.01f ? (time - coasted) / drag : time * time / 2;
    const float swing = settings.sway * std::sin((age * kSwaysPerSecond + particle.phase) * 2 * kPi);
    return particle.start + particle.velocity * coasted + settings.gravity * fallen + Vec2{swing, 0};
}

/// Adds the multiples of `period` that lie after `from` and up to `to`.
void AddBeats(std::vector<double>& times, double period, double from, double to, int copies) {
    // A beat on the border belongs to the earlier window: with period 0.5, from 1 to 2 gives 1.5
    // and 2. Multiplying, not adding up, keeps rounding errors from growing.
    for (double beat = std::floor(from / period) + 1; beat * period <= to; ++beat) {
        times.insert(times.end(), copies, beat * period);
    }
}

}  // namespace

Between Between::FromText(std::string_view text) {
    const auto words = Split(text);
    if (words.size() == 1 || words.size() == 2) {
        const auto min = ParseNumber<float>(words.front());
        const auto max = ParseNumber<float>(words.back());
        // A single word is both front and back, so it gives an empty range. The order of two
        // numbers is not checked.
        if (min && max) return {*min, *max};
    }
    throw std::invalid_argument("expected one number, or the least and the greatest");
}

Particle Particle::Emit(const ParticleSettings& settings, double time, RandomSource& random) {
    Particle particle{time, Pick(settings.life, random)};
    const Vec2 point = PointIn(settings.shape, random);
    particle.start = point * settings.area / 2;
    // Direction 90 with spread 60 gives headings from 60 to 120.
    const float heading =
        settings.radial ? point.Angle() : settings.direction + settings.spread * random.Range(-0.5f, 0.5f);
    particle.velocity = Vec2::FromAngle(heading) * Pick(settings.speed, random);
    particle.size = Pick(settings.size, random);
    particle.angle = Pick(settings.angle, random);
    particle.spin = Pick(settings.spin, random);
    particle.phase = random.Value();
    if (!settings.tints.empty()) particle.tint = settings.tints[random.Range(0, Count(settings.tints))];
    return particle;
}

Particle::Pose Particle::PoseAt(const ParticleSettings& settings, double time) const {
    const float age = float(time - bornAt);
    // Needs a life above 0.
    const float progress = age / life;
    const float width = size * Sample(settings.sizeOverLife, progress, 1.0f);
    Pose pose{PositionAt(*this, settings, age),
              angle + spin * age,
              {width, width},
              tint * Sample(settings.colorOverLife, progress, kWhite)};
    pose.color.a *= Sample(settings.alphaOverLife, progress, 1.0f);
    if (settings.align || settings.stretch > 0) {
        constexpr float kMoment = 0.005f;
        // The motion is measured over a short step, so it includes drag, gravity and sway. Its
        // angle adds to the particle's own.
        const Vec2 motion = (PositionAt(*this, settings, age + kMoment) - pose.position) / kMoment;
        pose.angle += motion.Angle();
        pose.size.x += motion.Length() * settings.stretch;
    }
    return pose;
}

std::vector<double> BirthsBetween(const ParticleSettings& settings, double from, double to) {
    constexpr double kJustBefore = -1e-6;
    from -= settings.delay;
    to -= settings.delay;
    // Nothing is born before the start unless a loop is prewarmed. The limit lies just below 0
    // because the window leaves out its own beginning, and a birth at exactly 0 must count.
    if (!(settings.loop && settings.prewarm)) from = std::max(from, kJustBefore);
    if (!settings.loop) to = std::min<double>(to, settings.duration);

    std::vector<double> times;
    if (settings.loop && settings.duration > 0) {
        AddBeats(times, settings.duration, from, to, std::max(settings.burst, 0));
    } else if (from < 0 && to >= 0) {
        times.assign(std::max(settings.burst, 0), 0);
    }
    // Without a loop, rate 2 and duration 1 give births at 0, 0.5 and 1.
    if (settings.rate > 0) AddBeats(times, 1.0 / settings.rate, from, to, 1);
    for (double& time : times) time += settings.delay;
    return times;
}

}  // namespace vq
