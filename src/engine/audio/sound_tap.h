#pragma once

#include "engine/audio/sound.h"

namespace engine::inline audio {

/// A window on a sound that slides along with its playing, without decoding anything twice.
class SoundTap {
public:
    explicit SoundTap(const Sound& sound) : sound(sound), reader(sound, 0) {}

    /// Fills `samples` with what one channel holds just before the moment `seconds`.
    void Read(double seconds, int channel, std::span<float> samples);

private:
    const Sound& sound;
    SoundReader reader;
    /// The latest frames, up to the frame `end`.
    std::vector<float> window;
    size_t end = 0;
};

}
