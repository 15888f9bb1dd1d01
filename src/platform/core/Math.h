#pragma once

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace vq {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kRadiansPerDegree = kPi / 180;

/// A point or a direction: +x is right, +y is up.
struct Vec2 {
    float x = 0;
    float y = 0;

    /// The unit vector at an angle, in degrees counter-clockwise from +x.
    static Vec2 FromAngle(float degrees) {
        return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
    }

    float Length() const { return std::sqrt(x * x + y * y); }
    float Angle() const { return std::atan2(y, x) / kRadiansPerDegree; }
    /// Zero stays zero.
    Vec2 Normalized() const {
        const float length = Length();
        return length > 1e-5f ? *this / length : Vec2{};
    }
    Vec2 Rotated(float degrees) const {
        const Vec2 turn = FromAngle(degrees);
        return {x * turn.x - y * turn.y, x * turn.y + y * turn.x};
    }

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 b) const { return {x + b.x, y + b.y}; }
    constexpr Vec2 operator-(Vec2 b) const { return {x - b.x, y - b.y}; }
    constexpr Vec2 operator*(Vec2 b) const { return {x * b.x, y * b.y}; }
    constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
    constexpr Vec2 operator/(float k) const { return {x / k, y / k}; }
    constexpr Vec2& operator+=(Vec2 b) { return *this = *this + b; }
    constexpr Vec2& operator-=(Vec2 b) { return *this = *this - b; }
    constexpr Vec2& operator*=(float k) { return *this = *this * k; }
    friend constexpr Vec2 operator*(float k, Vec2 v) { return v * k; }
};

constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}
constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}
/// Zero counts as positive.
constexpr float Sign(float value) {
    return value < 0 ? -1.0f : 1.0f;
}

template <class T>
constexpr T LerpUnclamped(T from, T to, float t) {
    return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(T from, T to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

inline float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

inline Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    return Distance(from, to) <= maxStep ? to : from + (to - from).Normalized() * maxStep;
}

/// One step of a critically damped approach that takes about `smoothTime` seconds.
template <class T>
T SmoothDamp(T from, T to, T& velocity, float smoothTime, float deltaTime) {
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * deltaTime);
    const T pull = (velocity + (from - to) * omega) * deltaTime;
    velocity = (velocity - pull * omega) * decay;
    return to + (from - to + pull) * decay;
}

/// Truncates toward zero; saturates where a plain cast would be undefined, and gives 0 for NaN.
constexpr int ToInt(double value) {
    using Limits = std::numeric_limits<int>;
    return value == value ? static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max())) : 0;
}

/// The size of a container as an int, which is what the rules count in.
constexpr int Count(const auto& container) {
    return static_cast<int>(std::size(container));
}

constexpr bool InRange(int index, const auto& container) {
    return index >= 0 && index < Count(container);
}

/// An axis-aligned rectangle.
struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }

    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Centre() const { return (min + max) / 2; }
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    constexpr bool Overlaps(const Rect& b) const {
        return min.x <= b.max.x && b.min.x <= max.x && min.y <= b.max.y && b.min.y <= max.y;
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// A 2D transformation, as the images of the two axes and of the origin.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin;

    /// Scales, then turns, then moves.
    static Affine From(Vec2 position, float degrees = 0, Vec2 scale = {1, 1}) {
        const Vec2 right = degrees == 0 ? Vec2{1, 0} : Vec2::FromAngle(degrees);
        return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
    }

    constexpr Vec2 Direction(Vec2 v) const { return x * v.x + y * v.y; }
    constexpr Vec2 operator*(Vec2 point) const { return Direction(point) + origin; }
    constexpr Affine operator*(const Affine& b) const { return {Direction(b.x), Direction(b.y), *this * b.origin}; }
    constexpr float Determinant() const { return x.x * y.y - x.y * y.x; }
    /// A collapsed transformation maps everything back to the origin.
    constexpr Affine Inverse() const {
        const float determinant = Determinant();
        if (determinant == 0) return {{}, {}, {}};
        const Affine turn{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant, {}};
        return {turn.x, turn.y, -turn.Direction(origin)};
    }
};

}  // namespace vq
