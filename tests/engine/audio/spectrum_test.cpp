/*
 * Feeds one pure sine through Spectrum under each window and compares its peak bin, the next bin
 * and a distant one with known values.
 */
#include "engine/audio/spectrum.h"

#include <gmock/gmock.h>

#include "engine/core/math.h"

namespace engine {
namespace {

TEST(Spectrum, AFullSineReadsOneOnItsBinAndSpreadsAsItsWindowDoes) {
    constexpr int kBins = 2048;
    constexpr int kBin = 20;
    std::vector<float> sine(2 * kBins);
    // The phase runs through 40 pi over the 4096 samples, exactly 20 cycles, so the tone sits
    // squarely on bin 20.
    for (size_t i = 0; i < sine.size(); ++i) sine[i] = std::sin(kPi * kBin * i / kBins + 1);

    using enum SpectrumWindow;
    // Hamming's 0.426, for instance, is half of 0.46 / 0.54, its cosine term over its mean.
    const std::pair<SpectrumWindow, float> neighbours[] = {{Rectangular, 0},   {Triangle, 0.405f},
                                                           {Hamming, 0.426f},  {Hanning, 0.5f},
                                                           {Blackman, 0.595f}, {BlackmanHarris, 0.681f}};
    for (const auto& [window, neighbour] : neighbours) {
        SCOPED_TRACE(static_cast<int>(window));
        Spectrum spectrum(kBins, window);
        const auto bins = spectrum.Of(sine);
        EXPECT_NEAR(bins[kBin], 1, 0.002f);
        EXPECT_NEAR(bins[kBin + 1], neighbour, 0.002f);
        EXPECT_NEAR(bins[kBin + 20], 0, 0.002f);
    }
}

}
}
