/*
 * Advances a distance along a spline in each frame and puts the object there. OnFrame changes
 * `travelled` and `heading` according to the end mode, then Place reads both to set position and
 * rotation. SetTravelled goes straight to Place.
 */
#include "engine/navigation/spline_follower.h"

#include "engine/navigation/spline.h"
#include "engine/scene/type.h"

namespace engine::inline navigation {

void SplineFollower::Describe(Type<SplineFollower>& type) {
    type.Field("spline", &SplineFollower::spline)
        .Field("speed", &SplineFollower::speed)
        .Field("end", &SplineFollower::end)
        .Field("faceAlong", &SplineFollower::faceAlong)
        .Field("travelled", &SplineFollower::travelled);
}

void SplineFollower::SetTravelled(float distance) {
    travelled = distance;
    Place();
}

void SplineFollower::OnFrame() {
    if (!spline) return;
    const float length = spline->Length();
    // Clears a backward heading left over from PingPong if the mode has changed since.
    if (end != End::PingPong) heading = 1;
    travelled += speed * heading * Time().delta;
    // On a closed spline the distance runs on, and PointAt wraps it.
    if (!spline->closed && length > 0) {
        if (end == End::PingPong && (travelled > length || travelled < 0)) {
            // On a length of 10, reaching 10.2 turns it round at 10; the excess is dropped.
            heading = -heading;
            travelled = std::clamp(travelled, 0.0f, length);
        } else if (end == End::Loop && travelled > length) {
            travelled = std::fmod(travelled, length);
        } else {
            travelled = std::clamp(travelled, 0.0f, length);
        }
    }
    Place();
}

void SplineFollower::Place() {
    if (!spline) return;
    Owner().SetPosition(spline->PointAt(travelled));
    const Vec3 way = spline->DirectionAt(travelled) * heading;
    // The climb is left out, so a slope does not tilt the object. On a vertical stretch nothing
    // remains to face, and it keeps its rotation.
    if (faceAlong && glm::length(Vec3(way.x, 0, way.z)) > 0) Owner().SetRotation(LookRotation(Vec3(way.x, 0, way.z)));
}

}
