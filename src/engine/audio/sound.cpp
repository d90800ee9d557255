#include "engine/audio/sound.h"

#include <algorithm>

#include "engine/core/content_error.h"
#include "engine/core/log.h"

namespace engine::inline audio {
namespace {

/// The length in seconds from which a sound is streamed.
constexpr float kLong = 12;

}

Sound::Sound(std::filesystem::path path) : path(std::move(path)) {
    SoundFile file(this->path);
    channels = file.Channels();
    rate = file.Rate();
    frames = file.Frames();
    if (Duration() >= kLong) return;
    decoded.resize(frames * channels);
    file.Read(decoded);
}

SoundReader::SoundReader(const Sound& sound, double seconds) : sound(&sound) {
    try {
        if (sound.decoded.empty()) stream.emplace(sound.path);
    } catch (const ContentError& error) {
        LogError("{}", error.what());
    }
    if (seconds > 0) Seek(seconds);
}

std::span<float> SoundReader::Read(std::span<float> samples) {
    if (stream) return stream->Read(samples);
    const size_t count = std::min(samples.size(), sound->decoded.size() - cursor);
    std::copy_n(sound->decoded.begin() + cursor, count, samples.begin());
    cursor += count;
    return samples.first(count);
}

void SoundReader::Seek(double seconds) {
    const auto frame = static_cast<size_t>(std::max(0.0, seconds) * sound->rate);
    if (stream) stream->Seek(frame);
    cursor = std::min(frame * sound->channels, sound->decoded.size());
}

}
