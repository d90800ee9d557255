/*
 * Implements the shared vector, angle, rotation and box helpers. Directions too short to normalise
 * become zero, and the rotation builders test for that zero and fall back to no rotation or
 * another axis. Euler angles and look rotations share the same axes, with +Z as forward.
 */
#include "engine/core/math.h"

namespace engine::inline core {
namespace {

constexpr float kShortestDirection = 1e-5f;

template <class Vector>
Vector DirectionOf(Vector vector) {
    const float length = glm::length(vector);
    return length > kShortestDirection ? vector / length : Vector(0);
}

}

float InverseLerp(float from, float to, float value) {
    // Equal ends would divide by zero. Descending ranges work too: from 10 to 0, the value 7.5
    // gives 0.25.
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return glm::distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

// Uses the spring's exact solution, so long frames do not make it overshoot by themselves or blow
// up. From rest, after one smoothTime about 0.41 of the offset is left: (1 + 2) * exp(-2). The
// caller must keep the velocity between calls.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
    const float frequency = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-frequency * deltaTime);
    const float offset = from - to;
    const float drift = (velocity + frequency * offset) * deltaTime;
    velocity = (velocity - frequency * drift) * decay;
    return to + (offset + drift) * decay;
}

float DeltaAngle(float from, float to) {
    // The remainder rounds to the nearest whole turn: from 350 to 10 is -340, which becomes 20.
    return std::remainder(to - from, 360.0f);
}

Vec3 Normalized(Vec3 vector) {
    return DirectionOf(vector);
}

Vec2 Normalized(Vec2 vector) {
    return DirectionOf(vector);
}

bool IsFinite(Vec3 vector) {
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

Quat FromEuler(Vec3 degrees) {
    // The rightmost factor acts first.
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const Vec3 right = rotation * kRight;
    const Vec3 up = rotation * kUp;
    const Vec3 forward = rotation * kForward;
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = std::atan2(-forward.y, level);
    // Looking straight up or down, yaw and roll are the same turn; call it yaw.
    if (level < 1e-4f) return glm::degrees(Vec3(pitch, std::atan2(-right.z, right.x), 0));
    // Both arguments of the roll carry the same factor, the cosine of the pitch, which cancels.
    // Near a vertical view it vanishes, hence the separate case above.
    return glm::degrees(Vec3(pitch, std::atan2(forward.x, forward.z), std::atan2(right.y, up.y)));
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalized(axis);
    return axis == Vec3(0) ? kNoRotation : glm::angleAxis(glm::radians(degrees), axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3(0)) return kNoRotation;
    Vec3 right = Normalized(glm::cross(up, forward));
    // When forward is parallel to up, another axis stands in, chosen so that it is not parallel to
    // forward as well.
    if (right == Vec3(0)) right = Normalized(glm::cross(forward, std::abs(forward.z) < 0.9f ? kForward : kUp));
    return glm::quat_cast(Mat3(right, glm::cross(forward, right), forward));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const Mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

bool Bounds::Overlaps(const Bounds& other) const {
    // Boxes that merely touch count as overlapping.
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
}

void Bounds::Add(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Bounds::Add(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // An empty box has infinite corners, whose centre would be NaN.
    if (IsEmpty()) return {};
    const Vec3 center = TransformPoint(matrix, Center());
    // Absolute axes add up the furthest reach of any corner without visiting all eight. A cube of
    // half size 1 turned 45 degrees about Y reaches 0.707 + 0.707 = 1.414 along X.
    const Mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
    const Vec3 half = reach * (Size() * 0.5f);
    return {center - half, center + half};
}

}
