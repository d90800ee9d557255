#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine::inline physics {
class Body;
class Collider;
}

namespace game::inline world {

/// A prop that holds still where it was put, on a ledge or a slide, until something comes into its trigger.
class StartAsKinematic : public Component {
public:
    static void Describe(Type<StartAsKinematic>& type);

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<Body> rb;
    /// Its own colliders.
    std::vector<Ref<Collider>> colliders;
    bool isInitialized = false;
};

}
