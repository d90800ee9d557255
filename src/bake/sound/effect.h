#pragma once

#include "bake/sound/layer.h"

namespace bake::inline sound {

/// The recipe of a synthesised sound.
struct Effect {
    static Effect Read(const Node& node);

    /// A finished take. Each seed gives another, all equally loud.
    Wave Render(uint64_t seed) const;

    std::vector<Layer> layers;
    int takes = 1;
    /// How far the takes differ in pitch and length, as a fraction.
    float vary = 0;
    /// Decibels above the usual loudness of an effect.
    float level = 0;
    /// How much of a small room's echo is heard.
    float room = 0.12f;
    /// The length of a sound that repeats without a seam, or 0. Its layers run half a second longer.
    float loop = 0;
};

}
