/*
 * Measures the bass of the playing sound at the end of a frame and invokes `bassBeatEvent` when it
 * is loud enough. `OnCreate` makes the spectrum, and without one `OnLateFrame` does nothing. The
 * level is the mean of the bass bins times a sensitivity that each song replaces in `OnMusicSet`.
 * After a beat the detector pauses, so that one long bass note does not fire on every frame.
 */
#include "game/dance/tembrolux.h"

#include <bit>
#include <numeric>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/scene/type.h"

namespace game::inline dance {
namespace {

constexpr int kBassBins = 50;
constexpr int kFewestBins = 64;
constexpr float kBeatLevel = 1.5f;

// The lower limit leaves more bins than the 50 that `BassLevel` reads. The cast is needed because
// `std::has_single_bit` takes only unsigned types.
bool IsUsableSize(int bins) {
    return bins >= kFewestBins && std::has_single_bit(static_cast<unsigned>(bins));
}

}

void Tembrolux::Describe(Type<Tembrolux>& type) {
    type.Field("listenAllSounds", &Tembrolux::listenAllSounds)
        .Field("audioSource", &Tembrolux::audioSource)
        .Field("mirror", &Tembrolux::mirror)
        .Field("method", &Tembrolux::method)
        .Field("channelValue", &Tembrolux::channelValue)
        .Field("bassBeatEvent", &Tembrolux::bassBeatEvent)
        .Field("autoRhythmParticles", &Tembrolux::autoRhythmParticles)
        .Field("rhythmSensibility", &Tembrolux::rhythmSensibility)
        .Field("rhythmParticlesMaxInterval", &Tembrolux::rhythmParticlesMaxInterval)
        .Field("rhythmAverage", &Tembrolux::rhythmAverage);
}

void Tembrolux::Check() {
    if (!IsUsableSize(channelValue)) Report(fmt::format("channelValue must be a power of two from {}", kFewestBins));
}

void Tembrolux::OnCreate() {
    Check();
    // With an unusable size `spectrum` stays empty, and the detector is silent.
    if (IsUsableSize(channelValue)) spectrum.emplace(channelValue, method);
}

void Tembrolux::OnMusicSet(const SongEntity& song) {
    rhythmSensibility = song.rhythmSensitivity;
}

void Tembrolux::OnLateFrame() {
    if (!spectrum) return;
    if (!listenAllSounds && !audioSource) {
        LogWarning("The beat detector has no source, so it listens to all sounds from now on.");
        listenAllSounds = true;
        return;
    }
    if (remainingRhythmParticlesTime <= 0) {
        // With a sensitivity of 60, a mean of 0.03 gives 1.8 and counts as a beat, while 0.02
        // gives 1.2 and does not. During the pause this is not updated, so it keeps the level of
        // the beat.
        rhythmAverage = BassLevel() * rhythmSensibility;
        if (rhythmAverage >= kBeatLevel) {
            // The pause starts even if `autoRhythmParticles` is off and nothing is invoked.
            remainingRhythmParticlesTime = rhythmParticlesMaxInterval;
            if (autoRhythmParticles) bassBeatEvent.Invoke();
            return;
        }
    }
    remainingRhythmParticlesTime -= Time().delta;
}

float Tembrolux::BassLevel() {
    std::array<float, kBassBins> bass{};
    for (int channel = 0; channel < (mirror ? 1 : 2); ++channel) {
        const auto bins = listenAllSounds ? spectrum->OfOutput(channel) : spectrum->Of(*audioSource, channel);
        // Keeps the larger value of each bin in place. `bass` starts at zero, so the first channel
        // is taken as it is.
        std::ranges::transform(bass, bins, bass.begin(), std::ranges::max);
    }
    return std::accumulate(bass.begin(), bass.end(), 0.0f) / kBassBins;
}

}
