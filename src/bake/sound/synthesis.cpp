#include <complex>

#include "bake/sound/layer.h"

namespace bake::inline sound {
namespace {

constexpr float kTurn = 2 * kPi;
constexpr float kHighestPartial = 16000;
/// Glides are read once in so many frames.
constexpr size_t kControlStep = 16;
/// What has decayed by this many decibels has died.
constexpr float kDead = -60;

float Progress(size_t frame, const Samples& samples) {
    return static_cast<float>(frame) / samples.size();
}

/// The pitch at every frame, in hertz.
Samples Pitches(const Layer& layer, float tuning, size_t length, Random& random) {
    Glide glide = layer.pitch;
    for (float& point : glide.points) point *= tuning * (1 + random.Float(-layer.wander, layer.wander));
    Samples pitches(length);
    for (size_t i = 0; i < length; i += kControlStep) {
        const float vibrato = 1 + layer.vibrato.y * std::sin(kTurn * layer.vibrato.x * ToSeconds(i));
        std::fill_n(&pitches[i], std::min(kControlStep, length - i), glide.At(Progress(i, pitches)) * vibrato);
    }
    return pitches;
}

Samples Ring(const Layer& layer, const Samples& pitches, Random& random) {
    Samples samples(pitches.size());
    for (const Vec3& mode : layer.modes) {
        const float hertz = pitches[0] * mode.x;
        if (hertz > kHighestPartial) continue;
        const size_t life = std::min(samples.size(), ToFrames(mode.z) + 1);
        const auto step = std::polar<double>(std::pow(FromDecibels(kDead), 1.0 / life), kTurn * hertz / kSampleRate);
        // No two blows land on the same spot, so each wakes the modes differently.
        std::complex<double> swing = mode.y * random.Float(0.65f, 1);
        for (size_t i = 0; i < life; ++i, swing *= step) samples[i] += static_cast<float>(swing.imag());
    }
    return samples;
}

Samples Hiss(const Layer& layer, const Samples& pitches, Random& random) {
    Samples samples(pitches.size());
    Filter filter(layer.pass);
    Filter mellow(Filter::Pass::Low);
    for (size_t i = 0; i < samples.size(); ++i) {
        if (i % kControlStep == 0) {
            filter.Tune(pitches[i], layer.q);
            mellow.Tune(pitches[i] * 3);
        }
        samples[i] = mellow(filter(random.Float(-1, 1)));
    }
    return samples;
}

Samples Hum(const Layer& layer, const Samples& pitches) {
    Samples samples(pitches.size());
    float phase = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        for (size_t n = 1; n <= layer.harmonics.size() && pitches[i] * n < kHighestPartial; ++n) {
            samples[i] += layer.harmonics[n - 1] * std::sin(kTurn * phase * n);
        }
        phase = glm::fract(phase + pitches[i] / kSampleRate);
    }
    return samples;
}

/// A saw tooth with its corner rounded over one frame each side, so that it does not alias.
float SawTooth(float phase, float step) {
    const float fromCorner = std::min(phase, 1 - phase) / step;
    const float rounding = fromCorner < 1 ? (1 - fromCorner) * (1 - fromCorner) : 0;
    return 2 * phase - 1 + (phase < 0.5f ? rounding : -rounding);
}

/// The buzz of vocal cords, with the air that escapes at each beat.
Samples Buzz(const Layer& layer, const Samples& pitches, Random& random) {
    constexpr float kShimmer = 4;
    Samples samples(pitches.size());
    float phase = 0.5f;
    float slip = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const float step = pitches[i] * (1 + slip) / kSampleRate;
        const float air = random.Float(-1, 1) * Lerp(2 * phase, 1.0f, layer.breath);
        samples[i] = Lerp(SawTooth(phase, step) * (1 + slip * kShimmer), air * 2, layer.breath);
        const float next = phase + step;
        // Halfway the tooth crosses zero, where its strength can change unheard.
        if (phase < 0.5f && next >= 0.5f) slip = random.Float(-layer.rough, layer.rough);
        phase = glm::fract(next);
    }
    return samples;
}

Samples Speak(const Layer& layer, const Samples& pitches, float tuning, Random& random) {
    constexpr float kMouthSharpness = 5;
    constexpr float kThroatShare = 0.12f;
    constexpr float kBrightest = 5500;
    const Samples buzz = Buzz(layer, pitches, random);
    // A smaller creature has a higher voice, and a mouth that is somewhat smaller too.
    const float mouthTuning = std::sqrt(tuning);
    Samples samples(buzz.size());
    MixIn(samples, buzz, 0, kThroatShare * (1 - layer.breath));
    float sign = 1;
    for (const Glide& formant : layer.formants) {
        Filter mouth(Filter::Pass::Band);
        for (size_t i = 0; i < samples.size(); ++i) {
            if (i % kControlStep == 0) mouth.Tune(formant.At(Progress(i, samples)) * mouthTuning, kMouthSharpness);
            samples[i] += sign * mouth(buzz[i]);
        }
        // Neighbours of one sign would cancel between their peaks.
        sign = -sign;
    }
    std::ranges::transform(samples, samples.begin(), Filter(Filter::Pass::Low, kBrightest));
    return samples;
}

void ShapeVolume(const Layer& layer, Samples& samples) {
    constexpr float kRelease = 0.004f;
    for (size_t i = 0; i < samples.size(); ++i) {
        const float time = ToSeconds(i);
        const float progress = Progress(i, samples);
        const float edges = Clamp01(time / layer.attack) * Clamp01(ToSeconds(samples.size() - i) / kRelease);
        const float tremolo = 1 - layer.tremolo.y * (1 + std::sin(kTurn * layer.tremolo.x * time)) / 2;
        // The curve is eased, since a plain exponential would bury all but the start of a glide.
        const float decay = layer.decays ? FromDecibels(kDead * progress * (0.4f + 0.6f * progress)) : 1;
        samples[i] *= layer.envelope.At(progress) * edges * tremolo * decay;
    }
}

Samples Source(const Layer& layer, const Samples& pitches, float tuning, Random& random) {
    switch (layer.source) {
        case Layer::Source::Modes: return Ring(layer, pitches, random);
        case Layer::Source::Noise: return Hiss(layer, pitches, random);
        case Layer::Source::Voice: return Speak(layer, pitches, tuning, random);
        case Layer::Source::Tone: break;
    }
    return Hum(layer, pitches);
}

}

Samples Synthesise(const Layer& layer, float tuning, float stretch, Random& random) {
    const Samples pitches = Pitches(layer, tuning, ToFrames(layer.length * stretch) + 1, random);
    Samples samples = Source(layer, pitches, tuning, random);
    ShapeVolume(layer, samples);
    if (const float peak = Peak(samples); peak > 0) Amplify(samples, 1 / peak);
    return samples;
}

}
