#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

/// Space is left-handed: +X right, +Y up, +Z forward, in metres. Angles are degrees unless a name says otherwise.
namespace engine::inline core {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// The point a fraction `t` of the way from `from` to `to`; it never overshoots.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// The fraction of the way from `from` to `to` at which `value` lies, from 0 to 1.
float InverseLerp(float from, float to, float value);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
/// Follows `to` like a critically damped spring that takes about `smoothTime` to get there.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime);
/// The shortest turn between two angles, from -180 to 180.
float DeltaAngle(float from, float to);

/// The direction of `vector`, or zero if it is too short to have one.
Vec3 Normalized(Vec3 vector);
Vec2 Normalized(Vec2 vector);
bool IsFinite(Vec3 vector);

/// Rolls about Z, then pitches about X, then yaws about Y.
Quat FromEuler(Vec3 degrees);
/// The inverse of `FromEuler`, each angle from -180 to 180.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation that turns +Z to `forward`, keeping +Y as near to `up` as it can.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) {
    return Vec3(matrix * Vec4(point, 1));
}

/// A box along the axes. It starts empty and grows round what is added.
struct Bounds {
    Vec3 min{kInfinity};
    Vec3 max{-kInfinity};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    bool Contains(Vec3 point) const { return glm::clamp(point, min, max) == point; }
    bool Overlaps(const Bounds& other) const;
    void Add(Vec3 point);
    void Add(const Bounds& other);
    /// The bounds of this box once `matrix` has moved it.
    Bounds Transformed(const Mat4& matrix) const;
};

/// A rectangle from its bottom left corner.
struct Rect {
    Vec2 min;
    Vec2 size;

    Vec2 Max() const { return min + size; }
    Vec2 Center() const { return min + size * 0.5f; }
    bool Contains(Vec2 point) const { return glm::clamp(point, min, Max()) == point; }
};

}
