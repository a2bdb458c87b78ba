// Points and directions. World space has x to the right and y up; angles are degrees, counter-clockwise from +x.
#pragma once

#include <cmath>
#include <compare>

namespace korvanth {

inline constexpr float pi = 3.14159265f;
inline constexpr float degreesPerRadian = 57.29578f;

struct Vec2 {
    float x = 0;
    float y = 0;

    /// The unit vector at an angle.
    static Vec2 fromAngle(float degrees) {
        return {std::cos(degrees / degreesPerRadian), std::sin(degrees / degreesPerRadian)};
    }

    float lengthSquared() const { return x * x + y * y; }
    float length() const { return std::sqrt(lengthSquared()); }
    /// From -180 to 180; 0 for the zero vector.
    float angle() const { return std::atan2(y, x) * degreesPerRadian; }
    /// A vector too short to have a direction gives zero.
    Vec2 normalized() const {
        const float size = length();
        return size > 1e-5f ? Vec2{x / size, y / size} : Vec2{};
    }
    Vec2 rotated(float degrees) const {
        const Vec2 turn = fromAngle(degrees);
        return {x * turn.x - y * turn.y, x * turn.y + y * turn.x};
    }

    bool operator==(const Vec2&) const = default;
};

/// A point with a depth. It narrows to a `Vec2` by itself; `withDepth` widens one.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vec2 xy() const { return {x, y}; }
    constexpr operator Vec2() const { return xy(); }

    float lengthSquared() const { return x * x + y * y + z * z; }
    float length() const { return std::sqrt(lengthSquared()); }
    Vec3 normalized() const {
        const float size = length();
        return size > 1e-5f ? Vec3{x / size, y / size, z / size} : Vec3{};
    }

    bool operator==(const Vec3&) const = default;
};

/// A cell of a grid, or a size in pixels.
struct Vec2i {
    int x = 0;
    int y = 0;

    auto operator<=>(const Vec2i&) const = default;
};

constexpr Vec2 toVec2(Vec2i whole) {
    return {static_cast<float>(whole.x), static_cast<float>(whole.y)};
}

constexpr Vec3 withDepth(Vec2 point, float z = 0) {
    return {point.x, point.y, z};
}

constexpr Vec2 operator+(Vec2 a, Vec2 b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vec2 operator-(Vec2 a, Vec2 b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vec2 operator-(Vec2 a) {
    return {-a.x, -a.y};
}
constexpr Vec2 operator*(Vec2 a, float factor) {
    return {a.x * factor, a.y * factor};
}
constexpr Vec2 operator*(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}
constexpr Vec2 operator/(Vec2 a, float divisor) {
    return {a.x / divisor, a.y / divisor};
}
constexpr Vec2& operator+=(Vec2& a, Vec2 b) {
    return a = a + b;
}
constexpr Vec2& operator-=(Vec2& a, Vec2 b) {
    return a = a - b;
}

constexpr Vec3 operator+(Vec3 a, Vec3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vec3 operator-(Vec3 a, Vec3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vec3 operator-(Vec3 a) {
    return {-a.x, -a.y, -a.z};
}
constexpr Vec3 operator*(Vec3 a, float factor) {
    return {a.x * factor, a.y * factor, a.z * factor};
}
constexpr Vec3 operator*(Vec3 a, Vec3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
constexpr Vec3 operator/(Vec3 a, float divisor) {
    return {a.x / divisor, a.y / divisor, a.z / divisor};
}
constexpr Vec3& operator+=(Vec3& a, Vec3 b) {
    return a = a + b;
}
constexpr Vec3& operator-=(Vec3& a, Vec3 b) {
    return a = a - b;
}

constexpr float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float distance(Vec2 a, Vec2 b) {
    return (a - b).length();
}
inline float distance(Vec3 a, Vec3 b) {
    return (a - b).length();
}
constexpr Vec2 reflect(Vec2 direction, Vec2 normal) {
    return direction - normal * (2 * dot(direction, normal));
}

constexpr float clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}
/// Rises from 0 to 1 between those two, gently at both ends.
constexpr float smoothStep(float value) {
    const float held = clamp01(value);
    return held * held * (3 - 2 * held);
}
/// 0 counts as positive.
constexpr float sign(float value) {
    return value < 0 ? -1.f : 1.f;
}
/// To the nearest whole number; a half goes to the even neighbour.
inline int roundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

/// The value at a fraction of the way, which may lie beyond either end.
template <class T>
constexpr T mix(T from, T to, float fraction) {
    return from + (to - from) * fraction;
}

/// The value at a fraction of the way, held between the two ends.
template <class T>
constexpr T blend(T from, T to, float fraction) {
    return mix(from, to, clamp01(fraction));
}

/// One step of at most `maxStep` that never overshoots.
template <class Vector>
Vector moveTowards(Vector from, Vector to, float maxStep) {
    const float gap = (to - from).length();
    return gap <= maxStep || gap == 0 ? to : from + (to - from) * (maxStep / gap);
}

} // namespace korvanth
