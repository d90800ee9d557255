#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine::inline physics {
class Body;
}

namespace game::inline world {

/// A loose thing that floats from the moment it lands in water (a solid collider tagged "Water"), or from the start if
/// it is put there: it sinks into the water and is pushed up the deeper it lies below the surface, within a band above
/// and below it.
class FloatingObject : public Component {
public:
    static void Describe(Type<FloatingObject>& type);

    void OnContact(const Contact& contact) override;

    /// Added to the surface's height: where it floats, near enough.
    float liquidLevelAdjustment = 0.5f;
    /// Over this depth the push grows from nothing to the whole of its weight.
    float floatTreshold = 2;
    /// How much of its speed up or down the water holds back.
    float liquidDensity = 0.125f;
    /// A steady push down, per unit of mass.
    float forceDown = 1;

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    Routine EnterWater(float surface, Ref<Object> water);

    Ref<Body> body;
    float liquidLevel = 0;
    float forceFactor = 0;
    Vec3 floatForce{0};
    bool didHitWater = false;
    bool isEntering = false;
};

}
