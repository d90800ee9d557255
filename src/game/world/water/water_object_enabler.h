#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine::inline physics {
class Buoyancy;
}

namespace game::inline world {

/// Lets its object float only while it is in a pool: a trigger tagged `tagToCheck` switches its buoyancy on, and
/// leaving it, or a punch, switches it off.
class WaterObjectEnabler : public Component {
public:
    static void Describe(Type<WaterObjectEnabler>& type);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerLeave(Collider& other) override;
    void OnPunchApplied(int side);

    std::string tagToCheck = "Pool";

private:
    void OnStart() override;
    void Float(bool floats);

    Ref<Buoyancy> waterObject;
};

}
