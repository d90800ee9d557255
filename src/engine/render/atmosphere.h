#pragma once

#include "engine/core/color.h"

namespace engine::inline render {

/// The light and the air of a place. Lights are linear RGB; what is painted, such as the sky, is a `Color`.
struct Atmosphere {
    /// Towards the sun.
    Vec3 sunDirection{0.37f, 0.49f, -0.79f};
    Vec3 sunLight{0};
    /// What has no baked light is lit from above, from below, and by a soft key from above the camera's right.
    Vec3 skyLight{0.60f, 0.58f, 0.60f};
    Vec3 groundLight{0.70f, 0.55f, 0.48f};
    Vec3 keyLight{0.46f, 0.44f, 0.40f};
    /// What the darkest contact shadow leaves of the floor's light.
    Vec3 shadowTint{0.16f, 0.10f, 0.14f};

    bool fog = false;
    Color fogColor = Color::Hex(0xE6F1F2);
    float fogStart = 15;
    float fogEnd = 90;

    Color zenith = Color::Hex(0x62B4EE);
    Color horizon = Color::Hex(0xE6F1F2);
    /// How solid the clouds are, from 0 to 1.
    float clouds = 1;
    Color cloudColor;
};

}
