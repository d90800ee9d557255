/*
 * Measures the strength of frequencies with kissfft's real transform. The constructor fixes the
 * size and prepares weights that hold both window and scale, so a measurement is a multiplication,
 * a transform and the length of each complex bin. The overloads for a source and for the whole
 * output gather their sound in `samples`, which the main `Of` then weights in place.
 */
#include "engine/audio/spectrum.h"

#include <kiss_fftr.h>

#include <numeric>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_tap.h"

namespace engine::inline audio {
namespace {

/// The window's height at `place`, which runs from 0 to 1.
float Weight(SpectrumWindow window, float place) {
    // Hamming gives 0.54 - 0.46 = 0.08 at place 0 and 0.54 + 0.46 = 1 in the middle.
    const auto cosines = [angle = 2 * kPi * place](float a0, float a1, float a2 = 0, float a3 = 0) {
        return a0 - a1 * std::cos(angle) + a2 * std::cos(2 * angle) - a3 * std::cos(3 * angle);
    };
    switch (window) {
        case SpectrumWindow::Triangle: return 1 - std::abs(2 * place - 1);
        case SpectrumWindow::Hamming: return cosines(0.54f, 0.46f);
        case SpectrumWindow::Hanning: return cosines(0.5f, 0.5f);
        case SpectrumWindow::Blackman: return cosines(0.42f, 0.5f, 0.08f);
        case SpectrumWindow::BlackmanHarris: return cosines(0.35875f, 0.48829f, 0.14128f, 0.01168f);
        case SpectrumWindow::Rectangular: break;
    }
    return 1;
}

}

Spectrum::Spectrum(int bins, SpectrumWindow window)
    : plan(kiss_fftr_alloc(2 * bins, 0, nullptr, nullptr), [](kiss_fftr_state* state) { kiss_fftr_free(state); }),
      weights(2 * bins),
      samples(2 * bins),
      magnitudes(bins) {
    for (size_t i = 0; i < weights.size(); ++i) weights[i] = Weight(window, static_cast<float>(i) / weights.size());
    // Half of a sine's strength is at the negative frequency.
    const float scale = 2 / std::accumulate(weights.begin(), weights.end(), 0.0f);
    for (float& weight : weights) weight *= scale;
}

std::span<const float> Spectrum::Of(std::span<const float> signal) {
    // This stops at the shorter range, so a signal of fewer samples would leave old values at the
    // end.
    std::ranges::transform(signal, weights, samples.begin(), std::multiplies());
    // The transform gives one value more than there are bins; the last, at half the sample rate,
    // is dropped.
    std::vector<kiss_fft_cpx> bins(magnitudes.size() + 1);
    kiss_fftr(plan.get(), samples.data(), bins.data());
    for (size_t i = 0; i < magnitudes.size(); ++i) magnitudes[i] = glm::length(Vec2(bins[i].r, bins[i].i));
    return magnitudes;
}

std::span<const float> Spectrum::Of(AudioSource& source, int channel) {
    source.ReadPlayed(channel, samples);
    return Of(samples);
}

std::span<const float> Spectrum::OfOutput(int channel) {
    const Audio& audio = Use<Audio>();
    std::ranges::fill(samples, 0);
    std::vector<float> played(samples.size());
    for (const auto& voice : audio.Voices()) {
        if (voice->ended || voice->paused) continue;
        // A new tap for each voice decodes the whole stretch afresh, so nothing carries over
        // between calls.
        SoundTap(*voice->sound).Read(voice->time, channel, played);
        // Built from the volumes and not from the voice's `gain`, so the way to the listener plays
        // no part.
        const float gain = voice->volume * (voice->ignoreListenerVolume ? 1 : audio.listenerVolume);
        for (size_t i = 0; i < samples.size(); ++i) samples[i] += played[i] * gain;
    }
    return Of(samples);
}

}
