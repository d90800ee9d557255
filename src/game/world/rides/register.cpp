/*
 * Adds the ride components to the shared type registry, each under a string equal to its class
 * name. The world passed in is not used, so the registration does not depend on its state.
 */
#include "game/world/rides/register.h"

#include "engine/scene/types.h"
#include "game/world/rides/boat_controller.h"
#include "game/world/rides/bumper_car.h"
#include "game/world/rides/carousel.h"
#include "game/world/rides/chase_camera.h"
#include "game/world/rides/flight_controller.h"
#include "game/world/rides/flight_hud.h"
#include "game/world/rides/leaf.h"
#include "game/world/rides/plane.h"
#include "game/world/rides/simple_car.h"
#include "game/world/rides/simple_ride.h"
#include "game/world/rides/sleigh.h"
#include "game/world/rides/track_train.h"
#include "game/world/rides/vehicle.h"
#include "game/world/rides/wagon.h"

namespace game::inline world {

void RegisterRides(World&) {
    Types& types = Use<Types>();
    types.Add<BoatController>("BoatController");
    types.Add<CeilingFanController>("CeilingFanController");
    types.Add<CircusCarController>("CircusCarController");
    types.Add<Bump>("Bump");
    // `Leaf` names this type as its base in its `Describe`, and is added after it. Plain helpers
    // such as `DeviceRotation`, which are not components, have no entry here.
    types.Add<Vehicle>("Vehicle");
    types.Add<PassiveRide>("PassiveRide");
    types.Add<SimpleCar>("SimpleCar");
    types.Add<SimpleRide>("SimpleRide");
    types.Add<Wagon>("Wagon");
    types.Add<ChaseCamera>("ChaseCamera");
    types.Add<Hud>("Hud");
    types.Add<Leaf>("Leaf");
    types.Add<MouseFlightController>("MouseFlightController");
    types.Add<Plane>("Plane");
    types.Add<Sleigh>("Sleigh");
    types.Add<TrackTrain>("TrackTrain");
}

}
