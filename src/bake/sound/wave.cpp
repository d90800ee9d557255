/*
 * Gains, peaks and mixing work on plain float samples, while the filter carries two state values
 * from one sample to the next, so each channel needs a filter of its own.
 */
#include "bake/sound/wave.h"

#include "engine/core/math.h"

namespace bake::inline sound {

float FromDecibels(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

void Amplify(Samples& samples, float gain) {
    for (float& sample : samples) sample *= gain;
}

void Amplify(Wave& wave, float gain) {
    for (Samples& channel : wave) Amplify(channel, gain);
}

void MixIn(Samples& into, std::span<const float> from, size_t offset, float gain) {
    into.resize(std::max(into.size(), offset + from.size()));
    for (size_t i = 0; i < from.size(); ++i) into[offset + i] += from[i] * gain;
}

void Filter::Tune(float hertz, float q) {
    // The clamp holds the frequency between 4.41 and 19845 Hz, since the tangent runs off to
    // infinity at half the sample rate.
    warp = std::tan(kPi * std::clamp(hertz / kSampleRate, 1e-4f, 0.45f));
    damping = 1 / q;
    scale = 1 / (1 + warp * (warp + damping));
}

float Filter::operator()(float input) {
    // Without it, silence decays into numbers so small that the processor crawls.
    constexpr float kFloor = 1e-12f;
    const float high = (input + kFloor - (damping + warp) * bandState - lowState) * scale;
    const float band = warp * high + bandState;
    const float low = warp * band + lowState;
    // Each state moves on by twice its step: band already holds the first, and this adds the
    // second.
    bandState = warp * high + band + kFloor;
    lowState = warp * band + low;
    return pass == Pass::Low ? low : pass == Pass::Band ? band * damping : high;
}

}
