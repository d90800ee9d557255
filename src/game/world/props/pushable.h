#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine::inline physics {
class Body;
}

namespace game::inline world {

/// "Movable objects": something heavy that the cat shoves along the floor by leaning into it, such as a sledge.
class pohyblivyObjekty : public Component {
public:
    static void Describe(Type<pohyblivyObjekty>&) {}

private:
    void OnCreate() override;
    void OnContactStay(const Contact& contact) override;

    Ref<Body> _rigidbody;
};

}
