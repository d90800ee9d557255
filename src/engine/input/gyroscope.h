#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/scene/system.h"

struct _SDL_Sensor;

namespace engine::inline input {

/// The device's gyroscope, through SDL's sensors, where it has one. It is off until it is first switched on, and its
/// attitude is made up from the turns that it reports, from where it was when it was switched on.
class Gyroscope : public System {
public:
    Gyroscope() = default;
    ~Gyroscope() override;

    /// Switches it on, if it is not on yet, and tells whether the device has one.
    bool Enable();
    bool IsAvailable() const { return sensor != nullptr; }
    /// In the device's own axes, as SDL gives them.
    Quat Attitude() const { return attitude; }

    void OnInput() override;

private:
    _SDL_Sensor* sensor = nullptr;
    bool tried = false;
    Quat attitude{kNoRotation};
    uint64_t lastCount = 0;
};

}
