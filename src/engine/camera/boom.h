#pragma once

#include "engine/camera/motors.h"
#include "engine/physics/query.h"

namespace engine::inline camera {

/// The arm between an anchor and its camera. It shortens at once when something is in the way and grows back slowly,
/// and where it would get too short it rises over the subject, or ducks under the furniture with it.
class Boom {
public:
    struct Pose {
        Vec3 position;
        Quat rotation;
        float length;
    };

    static void Describe(Type<Boom>& type);

    Pose Follow(Vec3 anchor, const Framing& wantedFraming, float deltaTime);
    /// Makes the next pose owe nothing to the last.
    void Reset() { settled = false; }

private:
    /// A length that gives way at once, and waits a moment before it recovers, so that a row of obstacles holds it
    /// steady instead of shaking it.
    struct Clearance {
        void Update(float free, float deltaTime);

        float value = kInfinity;
        float wait = 0;
    };

    struct Eased {
        float value = 0;
        float speed = 0;
    };

    float FreeLength(Vec3 from, Vec3 direction, float wanted) const;
    /// How many degrees aside the arm would have room, when it has none behind or above; none if no angle helps.
    float SwingForRoom(Vec3 pivot, const Framing& framing) const;
    /// How many degrees lower the arm would have room; none if it has, or if no angle helps.
    float DuckForRoom(Vec3 pivot, const Framing& framing) const;

    LayerMask obstacles;
    /// Of the ball kept free round the camera; it must hold the near plane.
    float radius = 0.07f;
    /// The height above the anchor at which the subject itself keeps that much room.
    float freeHeight = 0.1f;
    float comfortableLength = 0.55f;
    /// Posts, legs and small props thinner than this pass in front of the camera.
    float slimmestObstacle = 0.18f;

    Clearance headroom;
    Clearance reach;
    Clearance liftRoom;
    Vec3 lastAnchor{0};
    float level = 0;
    float levelSpeed = 0;
    Eased duck;
    Eased lift;
    Eased swing;
    bool settled = false;
};

}
