#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game::inline world {

/// Camera: a dolly that, in the market alone, pulls its camera in towards its parent to keep it out of the shelves.
class kamera : public Component {
public:
    static void Describe(Type<kamera>& type);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerLeave(Collider& other) override;

private:
    void OnCreate() override;
    void OnFrame() override;

    float minDistance = 0.55f;
    float maxDistance = 0.6f;
    float smooth = 3;
    Vec3 dollyDir{0};
};

}
