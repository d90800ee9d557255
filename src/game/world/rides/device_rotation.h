#pragma once

#include "engine/core/math.h"
#include "game/prelude.h"

namespace game::inline world {

/// The device's turn in the world's axes, from its gyroscope, for steering by tilting a phone.
struct DeviceRotation {
    /// Switches the gyroscope on at the first call; without one, no turn at all.
    static Quat Get();

    /// Shared by every user, once it has been switched on.
    static inline bool gyroscopeInitialized = false;
};

}
