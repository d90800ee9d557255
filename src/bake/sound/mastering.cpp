/*
 * Measures how loud a sound is and finishes it: echoes, limited peaks, trimmed ends, a seamless
 * loop. Both loudness measures start from the same list of window powers, one taking the highest
 * and the other an average. The functions share no state. A wave needs at least one channel, and
 * the first one's length stands for the others', so channels must be equally long.
 */
#include "bake/sound/mastering.h"

#include <array>
#include <numeric>

#include "engine/core/math.h"

namespace bake::inline sound {
namespace {

/// Leaves room for the overshoot that compression adds.
constexpr float kCeiling = 0.72f;
constexpr float kSilence = 1e-12f;

/// The mean power in every tenth of a second, taken a hundredth apart.
std::vector<float> Powers(const Wave& wave) {
    constexpr size_t kHop = kSampleRate / 100;
    constexpr size_t kHopsInWindow = 10;
    constexpr float kBassBelow = 110;
    // The spare hops stay at zero and give even the shortest sound one full window. A steady 50 ms
    // is thus averaged over 100 ms, and reads 3 dB lower than if it had lasted.
    std::vector<float> hops(wave[0].size() / kHop + kHopsInWindow);
    for (const Samples& channel : wave) {
        Filter ear(Filter::Pass::High, kBassBelow);
        for (size_t i = 0; i < channel.size(); ++i) {
            const float heard = ear(channel[i]);
            hops[i / kHop] += heard * heard + kSilence;
        }
    }
    std::vector<float> powers;
    for (auto hop = hops.begin(); hop + kHopsInWindow <= hops.end(); ++hop) {
        powers.push_back(std::accumulate(hop, hop + kHopsInWindow, 0.0f) / (kHop * kHopsInWindow * wave.size()));
    }
    return powers;
}

float PowerToDecibels(float power) {
    return 10 * std::log10(power + kSilence);
}

/// A delay whose echoes lose their treble as they circle.
struct EchoLine {
    Samples buffer;
    float feedback = 0;
    size_t cursor = 0;
    float muffled = 0;

    // Gives what was written one whole buffer ago. It also moves the low-pass on, so it must run
    // once a frame, before Write replaces that sample.
    float Read() {
        constexpr float kBrightness = 0.55f;
        muffled += (buffer[cursor] - muffled) * kBrightness;
        return muffled * feedback;
    }

    void Write(float sample) {
        buffer[cursor] = sample;
        if (++cursor == buffer.size()) cursor = 0;
    }
};

/// Smears each click into a dense patter without colouring it.
void Diffuse(Samples& samples) {
    constexpr float kAmount = 0.6f;
    for (const size_t delay : {113u, 241u, 383u, 557u}) {
        Samples line(delay);
        size_t cursor = 0;
        for (float& sample : samples) {
            // Each stage is an all-pass: a lone 1 comes out as -0.6, then 0.64 one delay later,
            // then 0.384. The added kSilence keeps the line from fading into denormal numbers,
            // which are slow to compute.
            const float stored = sample + line[cursor] * kAmount + kSilence;
            sample = line[cursor] - stored * kAmount;
            line[cursor] = stored;
            if (++cursor == delay) cursor = 0;
        }
    }
}

}

float PeakLoudness(const Wave& wave) {
    return PowerToDecibels(std::ranges::max(Powers(wave)));
}

float MeanLoudness(const Wave& wave) {
    constexpr float kGate = 0.003f;
    std::vector<float> powers = Powers(wave);
    // About 25 dB below the loudest window. That window passes its own gate, so the division below
    // has at least one power to count.
    const float gate = std::ranges::max(powers) * kGate;
    std::erase_if(powers, [&](float power) { return power < gate; });
    return PowerToDecibels(std::accumulate(powers.begin(), powers.end(), 0.0f) / powers.size());
}

Wave Reverberate(const Samples& dry, float seconds) {
    constexpr std::array<size_t, 8> kDelays{719, 887, 1091, 1277, 1489, 1723, 1951, 2203};
    constexpr float kBoomBelow = 180;
    std::array<EchoLine, kDelays.size()> lines;
    for (size_t i = 0; i < lines.size(); ++i) {
        // However long the line, it loses 60 dB over the given seconds: if one trip takes 0.05 s
        // of 1 s, it loses 3 dB, and twenty trips lose 60.
        lines[i] = {Samples(kDelays[i]), FromDecibels(-60 * ToSeconds(kDelays[i]) / seconds)};
    }
    Samples input = dry;
    input.resize(dry.size() + ToFrames(seconds));
    std::ranges::transform(input, input.begin(), Filter(Filter::Pass::High, kBoomBelow));
    Diffuse(input);

    Wave wet(2, Samples(input.size()));
    for (size_t frame = 0; frame < input.size(); ++frame) {
        std::array<float, kDelays.size()> echoes;
        std::ranges::transform(lines, echoes.begin(), &EchoLine::Read);
        // Taking twice the mean from each echo mixes the lines without changing their total
        // energy, so the fading is left to Read. A lone echo of 1 returns as 0.75 to its own line
        // and -0.25 to the other seven, whose squares add up to 1. It needs every line read before
        // the first is written.
        const float shared = std::accumulate(echoes.begin(), echoes.end(), 0.0f) * 2 / lines.size();
        for (size_t i = 0; i < lines.size(); ++i) {
            lines[i].Write(echoes[i] - shared + (i & 2 ? input[frame] : -input[frame]));
            wet[i % 2][frame] += echoes[i] / 4;
        }
    }
    return wet;
}

void RemoveRumble(Wave& wave) {
    constexpr float kDeepest = 35;
    for (Samples& channel : wave) {
        std::ranges::transform(channel, channel.begin(), Filter(Filter::Pass::High, kDeepest));
    }
}

void Limit(Wave& wave) {
    constexpr float kAttackStep = 1 / (0.003f * kSampleRate);
    constexpr float kReleaseStep = 1 / (0.04f * kSampleRate);
    Samples gains(wave[0].size(), 1);
    for (const Samples& channel : wave) {
        for (size_t i = 0; i < gains.size(); ++i) {
            if (std::abs(channel[i]) * gains[i] > kCeiling) gains[i] = kCeiling / std::abs(channel[i]);
        }
    }
    for (size_t i = 1; i < gains.size(); ++i) gains[i] = std::min(gains[i], gains[i - 1] + kReleaseStep);
    // Running backwards starts each dip ahead of its peak. A peak of 0.9 needs a gain of 0.8,
    // which is reached over 0.6 ms and left over 8 ms. Both passes can only lower a gain, so the
    // ceiling still holds.
    for (size_t i = gains.size(); i-- > 1;) gains[i - 1] = std::min(gains[i - 1], gains[i] + kAttackStep);
    for (Samples& channel : wave) std::ranges::transform(channel, gains, channel.begin(), std::multiplies());
}

void Trim(Wave& wave) {
    const float threshold = Peak(wave[0]) * FromDecibels(-54);
    size_t length = wave[0].size();
    while (length > 1 && std::abs(wave[0][length - 1]) < threshold) --length;
    // Compression smears an attack backwards, so it is given a little silence to smear into.
    const size_t leadIn = ToFrames(0.004f);
    const size_t fadeIn = std::min(length, ToFrames(0.0003f));
    const size_t fadeOut = std::min(length / 4, ToFrames(0.4f));
    for (Samples& channel : wave) {
        channel.resize(length);
        for (size_t i = 0; i < fadeIn; ++i) channel[i] *= static_cast<float>(i) / fadeIn;
        for (size_t i = 0; i < fadeOut; ++i) channel[length - 1 - i] *= static_cast<float>(i) / fadeOut;
        channel.insert(channel.begin(), leadIn, 0);
    }
}

void CloseLoop(Samples& samples, size_t length) {
    const size_t overlap = std::min(length, ToFrames(0.45f));
    samples.resize(length + overlap);
    for (size_t i = 0; i < overlap; ++i) {
        const float angle = kPi / 2 * i / overlap;
        // The first frame becomes samples[length], which followed the last frame kept, so the jump
        // back is smooth. Sine and cosine keep the summed power even: halfway, both are 0.707.
        samples[i] = samples[i] * std::sin(angle) + samples[length + i] * std::cos(angle);
    }
    samples.resize(length);
}

}
