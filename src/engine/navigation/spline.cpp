/*
 * Evaluates a smooth curve through the points and turns distances along it into world positions
 * and directions. Measure samples the curve into a table of running lengths in the object's own
 * space, and PointAt searches that table for the segment and the share of it. Distances are
 * divided by the object's scale on the way in, and points go through its transform on the way out.
 */
#include "engine/navigation/spline.h"

#include "engine/scene/type.h"

namespace engine::inline navigation {
namespace {

/// Steps to a segment, for measuring it.
constexpr int kSteps = 16;

Vec3 CatmullRom(Vec3 before, Vec3 from, Vec3 to, Vec3 after, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * (2.0f * from + (to - before) * t + (2.0f * before - 5.0f * from + 4.0f * to - after) * t2 +
                   (3.0f * from - before - 3.0f * to + after) * t3);
}

}

void Spline::Describe(Type<Spline>& type) {
    type.Field("points", &Spline::points).Field("closed", &Spline::closed);
}

Vec3 Spline::Local(int segment, float t) const {
    const int count = static_cast<int>(points.size());
    const auto at = [&](int index) {
        // A closed path wraps: with 4 points, index -1 gives 3 and 5 gives 1. An open one repeats
        // its end points as the missing neighbours.
        return points[closed ? (index % count + count) % count : std::clamp(index, 0, count - 1)];
    };
    return CatmullRom(at(segment - 1), at(segment), at(segment + 1), at(segment + 2), t);
}

void Spline::Measure() {
    if (measured == points) return;
    measured = points;
    // The table starts at 0 and gains kSteps entries a segment, so segment s begins at entry s *
    // kSteps.
    lengths.assign(1, 0);
    const int segments = static_cast<int>(points.size()) - (closed ? 0 : 1);
    for (int segment = 0; segment < segments; ++segment) {
        for (int step = 1; step <= kSteps; ++step) {
            const Vec3 from = Local(segment, static_cast<float>(step - 1) / kSteps);
            const Vec3 to = Local(segment, static_cast<float>(step) / kSteps);
            lengths.push_back(lengths.back() + glm::distance(from, to));
        }
    }
}

float Spline::Length() {
    Measure();
    return lengths.back() * std::abs(Owner().Scale().x);
}

float Spline::Wrapped(float distance) {
    Measure();
    const float length = lengths.back();
    if (length <= 0) return 0;
    // fmod keeps the sign of `distance`, hence the second one: on a closed path of length 10, -1
    // becomes 9.
    return closed ? std::fmod(std::fmod(distance, length) + length, length) : std::clamp(distance, 0.0f, length);
}

Vec3 Spline::PointAt(float distance) {
    if (points.empty()) return Owner().Position();
    if (points.size() == 1) return Owner().ToWorld(points.front());
    const float scale = std::abs(Owner().Scale().x);
    const float along = Wrapped(scale > 0 ? distance / scale : 0);
    // The entry before the first one beyond `along` starts the step. At the very end nothing lies
    // beyond, and the clamp keeps `index + 1` in the table.
    const auto after = std::ranges::upper_bound(lengths, along);
    const int index =
        std::clamp(static_cast<int>(after - lengths.begin()) - 1, 0, static_cast<int>(lengths.size()) - 2);
    const float span = lengths[index + 1] - lengths[index];
    const float share = span > 0 ? (along - lengths[index]) / span : 0;
    // Index 35 is step 3 of segment 2; halfway through that step, t is 3.5 / 16.
    const float t = (static_cast<float>(index % kSteps) + share) / kSteps;
    return Owner().ToWorld(Local(index / kSteps, t));
}

Vec3 Spline::DirectionAt(float distance) {
    constexpr float kAhead = 0.01f;
    const float length = Length();
    // At the end of an open path both points would clamp to the same place and give no direction,
    // so it looks from a little before.
    const float from = closed ? distance : std::clamp(distance, 0.0f, std::max(length - kAhead, 0.0f));
    return Normalized(PointAt(from + kAhead) - PointAt(from));
}

}
