/*
 * Adds the camera rigs system to the world and registers the camera components under the names
 * given here as strings.
 */
#include "engine/camera/register.h"

#include "engine/camera/camera_controller.h"
#include "engine/scene/types.h"
#include "engine/scene/world.h"

namespace engine::inline camera {

void RegisterCamera(World& world) {
    world.Add<CameraRigs>();
    Use<Types>()
        .Add<CameraController>("CameraController")
        .Add<YawPitchMotor>("YawPitchMotor")
        .Add<TransitionMotor>("TransitionMotor");
}

}
