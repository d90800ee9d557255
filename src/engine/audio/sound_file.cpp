/*
 * Decodes mono and stereo sound through libsndfile, from disk or from bytes in memory, and writes
 * 16-bit WAV files. Both constructors open a handle and pass it to `Take`, which checks and owns
 * it. `Seek` and `Read` share the handle's one position, so a read goes on from where the last
 * call left it.
 */
#include "engine/audio/sound_file.h"

#include <algorithm>

#include <fmt/format.h>
#include <sndfile.h>

#include "engine/core/content_error.h"

namespace engine::inline audio {

// The bytes are only viewed, not copied. The callbacks below keep `at` between 0 and their size.
struct MemoryFile {
    std::span<const char> bytes;
    sf_count_t at = 0;
};

namespace {

MemoryFile& AsMemory(void* memory) {
    return *static_cast<MemoryFile*>(memory);
}

SF_VIRTUAL_IO kMemoryIo{
    .get_filelen = [](void* memory) { return static_cast<sf_count_t>(AsMemory(memory).bytes.size()); },
    .seek =
        [](sf_count_t offset, int whence, void* memory) {
            MemoryFile& file = AsMemory(memory);
            const sf_count_t size = std::ssize(file.bytes);
            // With 1000 bytes, an offset of -100 from the end leads to 900, and one of 50 stops at
            // 1000.
            const sf_count_t from = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? file.at : size;
            file.at = std::clamp<sf_count_t>(from + offset, 0, size);
            return file.at;
        },
    .read =
        [](void* to, sf_count_t count, void* memory) {
            MemoryFile& file = AsMemory(memory);
            // With 30 bytes left and 100 wanted, 30 are copied; at the end it is 0, which
            // libsndfile takes as the end of the file.
            const sf_count_t read = std::clamp<sf_count_t>(std::ssize(file.bytes) - file.at, 0, count);
            std::copy_n(file.bytes.data() + file.at, read, static_cast<char*>(to));
            file.at += read;
            return read;
        },
    .write = [](const void*, sf_count_t, void*) { return sf_count_t{0}; },
    .tell = [](void* memory) { return AsMemory(memory).at; },
};

SNDFILE* AsFile(const std::shared_ptr<void>& handle) {
    return static_cast<SNDFILE*>(handle.get());
}

}

SoundFile::SoundFile(const std::filesystem::path& path) {
    SF_INFO info{};
    Take(sf_open(path.c_str(), SFM_READ, &info), info, path);
}

SoundFile::SoundFile(std::span<const char> bytes, const std::filesystem::path& path)
    : memory(std::make_shared<MemoryFile>(bytes)) {
    SF_INFO info{};
    // libsndfile keeps this pointer for its callbacks. `handle` is declared after `memory`, so it
    // is closed first, while the pointer still holds.
    Take(sf_open_virtual(&kMemoryIo, SFM_READ, &info, memory.get()), info, path);
}

void SoundFile::Take(void* opened, const SF_INFO& info, const std::filesystem::path& path) {
    SNDFILE* file = static_cast<SNDFILE*>(opened);
    if (!file) throw ContentError(Location::InFile(path.string()), sf_strerror(nullptr));
    // Owned before the checks below, so that a throw from them closes the file too.
    handle = {file, sf_close};
    if (info.channels > 2 || info.frames <= 0 || info.frames == SF_COUNT_MAX) {
        throw ContentError(Location::InFile(path.string()), "expected a whole mono or stereo sound");
    }
    channels = info.channels;
    rate = info.samplerate;
    frames = static_cast<size_t>(info.frames);
}

void SoundFile::Seek(size_t frame) {
    // A frame past the end is brought back to the end, where the next read gives an empty span.
    sf_seek(AsFile(handle), static_cast<sf_count_t>(std::min(frame, frames)), SEEK_SET);
}

std::span<float> SoundFile::Read(std::span<float> samples) {
    // libsndfile counts frames here: 8192 floats of stereo ask for 4096, and the count it returns
    // is turned back into floats.
    const sf_count_t read = sf_readf_float(AsFile(handle), samples.data(), std::ssize(samples) / channels);
    return samples.first(static_cast<size_t>(read * channels));
}

void WriteWav(const std::filesystem::path& path, std::span<const float> samples, int channels, int rate) {
    SF_INFO info{.samplerate = rate, .channels = channels, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> file(sf_open(path.c_str(), SFM_WRITE, &info), sf_close);
    // Without clipping, samples beyond full scale would wrap around to the other sign as they
    // become integers.
    if (file) sf_command(file.get(), SFC_SET_CLIPPING, nullptr, SF_TRUE);
    if (!file || sf_write_float(file.get(), samples.data(), std::ssize(samples)) != std::ssize(samples)) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", path.string(), sf_strerror(file.get())));
    }
}

}
