#pragma once

#include "game/world/rides/vehicle.h"

namespace game::inline world {

/// A great leaf that the cat rides through the air, flown by its `Plane`. What it bumps into with is there only while
/// it is ridden, so that a leaf lying on the ground is no obstacle.
class Leaf : public Vehicle {
public:
    static void Describe(Type<Leaf>& type);

    void Board(Object& go) override;
    void Exit() override;

private:
    void OnCreate() override;

    Ref<Object> collidingPart;
};

}
