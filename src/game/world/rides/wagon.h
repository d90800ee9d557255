#pragma once

#include "game/world/rides/vehicle.h"

namespace game::inline world {

/// A cart that the cat rides, and steers with its driver, a `SimpleRide`.
class Wagon : public Vehicle {
public:
    static void Describe(Type<Wagon>& type);
};

}
