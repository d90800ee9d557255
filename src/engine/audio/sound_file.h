#pragma once

#include <filesystem>
#include <memory>
#include <span>

struct SF_INFO;

namespace engine::inline audio {

struct MemoryFile;

/// An open Ogg or WAV file. A frame is one sample for each channel, from -1 to 1.
class SoundFile {
public:
    /// Throws a `ContentError` unless the file holds mono or stereo sound.
    explicit SoundFile(const std::filesystem::path& path);
    /// The same from a file's bytes in memory, which must outlive it. `path` names it in errors.
    SoundFile(std::span<const char> bytes, const std::filesystem::path& path);

    int Channels() const { return channels; }
    int Rate() const { return rate; }
    size_t Frames() const { return frames; }

    void Seek(size_t frame);
    /// Reads on into `samples`, and returns the part of it that was filled.
    std::span<float> Read(std::span<float> samples);

private:
    void Take(void* file, const SF_INFO& info, const std::filesystem::path& path);

    /// Where a file in memory is read from, which must stay in place while it is open.
    std::shared_ptr<MemoryFile> memory;
    std::shared_ptr<void> handle;
    int channels = 0;
    int rate = 0;
    size_t frames = 0;
};

/// Writes 16-bit sound. Throws on failure.
void WriteWav(const std::filesystem::path& path, std::span<const float> samples, int channels, int rate);

}
