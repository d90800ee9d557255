#pragma once

#include <optional>
#include <vector>

#include "engine/audio/sound_file.h"

namespace engine::inline audio {

/// A clip, decoded as it plays. A short one is kept in memory as it lies in its file; a long one is read from the file.
class Sound {
public:
    /// Throws a `ContentError` if the file is no sound.
    explicit Sound(std::filesystem::path path);

    float Duration() const { return static_cast<float>(frames) / rate; }
    int Channels() const { return channels; }
    int Rate() const { return rate; }
    size_t Frames() const { return frames; }

private:
    friend class SoundReader;

    std::filesystem::path path;
    int channels = 0;
    int rate = 0;
    size_t frames = 0;
    std::vector<char> encoded;
};

/// Reads a sound's samples in order, from any place in it. The sound must outlive it.
class SoundReader {
public:
    SoundReader(const Sound& sound, double seconds);

    /// Reads on into `samples`, channels interleaved, and returns the part of it that was filled.
    std::span<float> Read(std::span<float> samples);
    void Seek(double seconds);

private:
    const Sound* sound;
    std::optional<SoundFile> stream;
};

}
