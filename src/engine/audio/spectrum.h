#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

struct kiss_fftr_state;

namespace engine::inline audio {

class AudioSource;

/// How a stretch of sound is faded at its ends before it is analysed.
enum class SpectrumWindow { Rectangular, Triangle, Hamming, Hanning, Blackman, BlackmanHarris };

constexpr auto EnumNames(SpectrumWindow) {
    return std::array{"Rectangular", "Triangle", "Hamming", "Hanning", "Blackman", "BlackmanHarris"};
}

/// Measures how strong each frequency is, in equal bins from 0 to half the sample rate. A full-scale sine on a bin
/// reads 1 there, whatever the window. What it returns holds until it is asked again.
class Spectrum {
public:
    Spectrum(int bins, SpectrumWindow window);

    /// Of twice as many samples as there are bins.
    std::span<const float> Of(std::span<const float> signal);
    /// Of the latest that a source has played, whatever its volume.
    std::span<const float> Of(AudioSource& source, int channel);
    /// Of all that is playing, each sound at its volume.
    std::span<const float> OfOutput(int channel);

private:
    std::shared_ptr<kiss_fftr_state> plan;
    /// The window, with the scale of the result in it.
    std::vector<float> weights;
    std::vector<float> samples;
    std::vector<float> magnitudes;
};

}
