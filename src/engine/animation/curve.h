#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine::inline animation {

/// How a value travels from one key to the next.
enum class Easing : uint8_t {
    Linear,
    Step,    ///< Holds the earlier value until the key is reached.
    In,      ///< Starts slowly.
    Out,     ///< Arrives slowly.
    InOut,   ///< Both.
    Back,    ///< Overshoots a little and returns.
    Bounce,  ///< Arrives like a dropped ball.
    Elastic, ///< Wobbles round the key before it settles.
    Spline,  ///< Flows through the neighbouring keys without stopping.
};

/// How much of the way is done at the fraction `t` of the time.
float Ease(Easing easing, float t);

/// Up to four numbers that change over time.
struct Curve {
    struct Key {
        float time = 0;
        Vec4 value{0};
        /// How this key is reached from the one before it.
        Easing easing = Easing::Linear;
    };

    /// Before the first key and after the last, the curve holds still. With no keys it is zero.
    Vec4 At(float time) const;

    /// In order of time.
    std::vector<Key> keys;
};

}
