#pragma once

#include "bake/sound/wave.h"
#include "engine/core/node.h"
#include "engine/core/random.h"

namespace bake::inline sound {

/// A value that glides through evenly spaced points. It is written as a list of them, or as one number.
struct Glide {
    std::vector<float> points;

    /// The value at `progress`, from 0 to 1.
    float At(float progress) const;
};

void Decode(const Node& node, Glide& glide);

/// One ingredient of an effect: a source, the shape of its volume, and how it is repeated. Times are in seconds.
struct Layer {
    enum class Source { Modes, Noise, Tone, Voice };

    static Layer Read(const Node& node);

    Source source = Source::Tone;
    /// What rings in a struck thing: each a ratio to the pitch, a strength, and the time it takes to die.
    std::vector<Vec3> modes;
    /// What part of a noise is kept, round its pitch.
    Filter::Pass pass = Filter::Pass::Band;
    float q = Filter::kFlat;
    /// The strengths of a tone's harmonics.
    std::vector<float> harmonics;
    /// The resonances of a voice's mouth, in hertz.
    std::vector<Glide> formants;
    /// The share of a voice that is air, and how much one beat of its cords differs from the next.
    float breath = 0;
    float rough = 0;

    Glide pitch;
    /// How far each point of the pitch strays from take to take, as a fraction.
    float wander = 0;
    /// Each a rate and a depth.
    Vec2 vibrato{0};
    Vec2 tremolo{0};

    float length = 0;
    /// Whether it dies away over its length, as what is struck does.
    bool decays = false;
    float attack = 0;
    Glide envelope;
    float gain = 1;

    /// It sounds `count` times, from `at` to `over` later.
    float at = 0;
    int count = 1;
    float over = 0;
    /// From 0, evenly spaced and equally strong, to 1, all by chance.
    float scatter = 0;
    /// Above 0 the repeats hurry, as bounces do; below 0 they thin out.
    float rush = 0;
    /// The strength of the last repeat against the first.
    float fade = 1;
    /// How far the repeats differ in pitch, in octaves.
    float spread = 0;
};

/// One sounding of a layer at unit strength, its pitch and length multiplied by `tuning` and `stretch`.
Samples Synthesise(const Layer& layer, float tuning, float stretch, Random& random);

}
