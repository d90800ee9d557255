#include "engine/audio/sound_file.h"

#include <fmt/format.h>
#include <sndfile.h>

#include "engine/core/content_error.h"

namespace engine::inline audio {
namespace {

SNDFILE* AsFile(const std::shared_ptr<void>& handle) {
    return static_cast<SNDFILE*>(handle.get());
}

}

SoundFile::SoundFile(const std::filesystem::path& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) throw ContentError(Location::InFile(path.string()), sf_strerror(nullptr));
    handle = {file, sf_close};
    if (info.channels > 2 || info.frames <= 0 || info.frames == SF_COUNT_MAX) {
        throw ContentError(Location::InFile(path.string()), "expected a whole mono or stereo sound");
    }
    channels = info.channels;
    rate = info.samplerate;
    frames = static_cast<size_t>(info.frames);
}

void SoundFile::Seek(size_t frame) {
    sf_seek(AsFile(handle), static_cast<sf_count_t>(std::min(frame, frames)), SEEK_SET);
}

std::span<float> SoundFile::Read(std::span<float> samples) {
    const sf_count_t read = sf_readf_float(AsFile(handle), samples.data(), std::ssize(samples) / channels);
    return samples.first(static_cast<size_t>(read * channels));
}

void WriteWav(const std::filesystem::path& path, std::span<const float> samples, int channels, int rate) {
    SF_INFO info{.samplerate = rate, .channels = channels, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> file(sf_open(path.c_str(), SFM_WRITE, &info), sf_close);
    if (file) sf_command(file.get(), SFC_SET_CLIPPING, nullptr, SF_TRUE);
    if (!file || sf_write_float(file.get(), samples.data(), std::ssize(samples)) != std::ssize(samples)) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", path.string(), sf_strerror(file.get())));
    }
}

}
