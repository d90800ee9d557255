#pragma once

#include "engine/physics/collider.h"

namespace engine::inline physics {

/// The sides on which a character met something during a move.
struct CollisionFlags {
    bool below = false;
    bool sides = false;
    bool above = false;
};

/// An upright capsule that goes where it is told as far as it can: along walls, up slopes and steps, never through.
/// It passes through the colliders under its own object, and raises no contacts or triggers.
class CharacterController : public Collider {
public:
    static void Describe(Type<CharacterController>& type);

    /// Moves the object. Changes to `center` take effect here, and push it out of whatever they put it into.
    void Move(Vec3 motion);
    /// Whether the last move ended on the ground, or on the way up or down a step.
    bool IsGrounded() const { return flags.below; }
    CollisionFlags Flags() const { return flags; }

    float radius = 0.1f;
    /// From end to end.
    float height = 0.2f;
    /// The steepest ground that it walks up, in degrees.
    float slopeLimit = 65;
    /// The highest step that it climbs.
    float stepOffset = 0.2f;

private:
    Solid MakeSolid(Vec3 scale) const override;
    bool IsCharacter() const override { return true; }

    CollisionFlags flags;
    bool climbing = false;
};

}
