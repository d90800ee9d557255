#pragma once

#include <span>
#include <vector>

#include "bake/prelude.h"

namespace bake::inline sound {

inline constexpr int kSampleRate = 44100;

/// One channel of sound, from -1 to 1.
using Samples = std::vector<float>;
/// One or two channels of the same length.
using Wave = std::vector<Samples>;

inline size_t ToFrames(float seconds) {
    return seconds > 0 ? static_cast<size_t>(seconds * kSampleRate + 0.5f) : 0;
}

inline float ToSeconds(size_t frames) {
    return static_cast<float>(frames) / kSampleRate;
}

float FromDecibels(float decibels);
float Peak(std::span<const float> samples);
void Amplify(Samples& samples, float gain);
void Amplify(Wave& wave, float gain);
/// Adds `from` to `into`, which grows if it has to.
void MixIn(Samples& into, std::span<const float> from, size_t offset = 0, float gain = 1);

/// A two-pole filter that may be retuned while it runs.
class Filter {
public:
    enum class Pass { Low, Band, High };

    explicit Filter(Pass pass) : pass(pass) {}
    Filter(Pass pass, float hertz, float q = kFlat) : pass(pass) { Tune(hertz, q); }

    void Tune(float hertz, float q = kFlat);
    float operator()(float input);

    /// The sharpness at which a low or high pass has no bump.
    static constexpr float kFlat = 0.707f;

private:
    Pass pass;
    float warp = 0;
    float damping = 1;
    float scale = 1;
    float bandState = 0;
    float lowState = 0;
};

}
