/*
 * Opens a sound once to learn its format, and keeps the encoded bytes of a short one. Each
 * `SoundReader` opens a stream of its own, so readers of one sound do not disturb each other's
 * place. If that fails, the error is logged and the reader gives no samples.
 */
#include "engine/audio/sound.h"

#include <algorithm>
#include <fstream>

#include "engine/core/content_error.h"
#include "engine/core/log.h"

namespace engine::inline audio {
namespace {

/// The length in seconds from which a sound is read from its file as it plays.
constexpr float kLong = 12;

}

Sound::Sound(std::filesystem::path path) : path(std::move(path)) {
    SoundFile file(this->path);
    channels = file.Channels();
    rate = file.Rate();
    frames = file.Frames();
    // `encoded` stays empty for a long sound, which is how `SoundReader` knows to open the file.
    if (Duration() >= kLong) return;
    std::ifstream bytes(this->path, std::ios::binary);
    encoded.assign(std::istreambuf_iterator<char>(bytes), {});
}

SoundReader::SoundReader(const Sound& sound, double seconds) : sound(&sound) {
    try {
        sound.encoded.empty() ? stream.emplace(sound.path) : stream.emplace(sound.encoded, sound.path);
    } catch (const ContentError& error) {
        LogError("{}", error.what());
    }
    if (seconds > 0) Seek(seconds);
}

std::span<float> SoundReader::Read(std::span<float> samples) {
    return stream ? stream->Read(samples) : samples.first(0);
}

void SoundReader::Seek(double seconds) {
    if (stream) stream->Seek(static_cast<size_t>(std::max(0.0, seconds) * sound->rate));
}

}
