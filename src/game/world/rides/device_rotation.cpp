#include "game/world/rides/device_rotation.h"

#include <utility>

#include "engine/input/gyroscope.h"
#include "engine/scene/use.h"

namespace game::inline world {
namespace {

/// Turns the device's axes, in which the gyroscope reports, into the world's, for a phone held on its side.
const Quat kDeviceToWorld{0.5f, 0.5f, 0.5f, -0.5f};
const Quat kFlip{0, 0, 0, 1};

}

Quat DeviceRotation::Get() {
    Gyroscope& gyroscope = Use<Gyroscope>();
    if (!std::exchange(gyroscopeInitialized, true)) gyroscope.Enable();
    if (!gyroscope.IsAvailable()) return kNoRotation;
    return kDeviceToWorld * gyroscope.Attitude() * kFlip;
}

}
