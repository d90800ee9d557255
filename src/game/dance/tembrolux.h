#pragma once

#include "engine/audio/spectrum.h"
#include "engine/scene/binding.h"
#include "game/dance/song_follower.h"

namespace game::inline dance {

/// The beat detector: it listens to the low end of a song's spectrum, and calls `bassBeatEvent` when that is loud.
class Tembrolux : public SongFollower {
public:
    static void Describe(Type<Tembrolux>& type);

    void Check() override;

private:
    void OnCreate() override;
    void OnMusicSet(const SongEntity& song) override;
    void OnLateFrame() override;

    /// The mean of the lowest bins, each from the channel in which it is stronger.
    float BassLevel();

    /// Whether it listens to everything that sounds, and not to `audioSource`.
    bool listenAllSounds = false;
    Ref<AudioSource> audioSource;
    /// Whether the left channel stands for both.
    bool mirror = true;
    SpectrumWindow method = SpectrumWindow::Blackman;
    /// How many bins the spectrum has.
    int channelValue = 2048;
    Binding bassBeatEvent;
    /// Whether it reports the beats that it finds.
    bool autoRhythmParticles = true;
    /// Multiplies the level. Each song brings its own.
    float rhythmSensibility = 30;
    /// The seconds for which it is deaf after a beat, and what is left of them.
    float rhythmParticlesMaxInterval = 0.25f;
    float remainingRhythmParticlesTime = 0;
    /// The latest level.
    float rhythmAverage = 0;

    std::optional<Spectrum> spectrum;
};

}
