#include "engine/audio/channel.h"

#include <AL/alext.h>

#include <array>

namespace engine::inline audio {
namespace {

/// Together about a second and a half, which outlasts the loading of a level.
constexpr int kChunks = 16;
constexpr size_t kChunkFrames = 4096;
/// The queue fills over several frames, so that no frame has much to decode.
constexpr int kChunksPerFrame = 2;
/// OpenAL shares a mono sound between the speakers at well under half its power each.
constexpr float kMonoGain = 1.6f;

ALint GetInt(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

}

Channel::Channel(std::shared_ptr<const Voice> played)
    : voice(std::move(played)), reader(*voice->sound, voice->time), buffers(kChunks) {
    alGenSources(1, &source);
    alGenBuffers(kChunks, buffers.data());
    idleBuffers = buffers;
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alSourcef(source, AL_MAX_GAIN, kMonoGain);
}

Channel::~Channel() {
    alDeleteSources(1, &source);
    alDeleteBuffers(kChunks, buffers.data());
}

void Channel::Follow() {
    alSourcef(source, AL_GAIN, voice->gain * (voice->sound->Channels() == 1 ? kMonoGain : 1));
    alSourcef(source, AL_PITCH, voice->pitch);
    // OpenAL's space is right-handed.
    alSource3f(source, AL_POSITION, voice->bearing.x, voice->bearing.y, -voice->bearing.z);

    // Asked first: if it ran dry after the played chunks were taken off, starting it would play the rest again.
    const bool playing = GetInt(source, AL_SOURCE_STATE) == AL_PLAYING;
    for (int played = GetInt(source, AL_BUFFERS_PROCESSED); played > 0; --played) {
        alSourceUnqueueBuffers(source, 1, &idleBuffers.emplace_back());
    }
    int queued = 0;
    while (queued < kChunksPerFrame && QueueChunk()) ++queued;
    if (!playing && queued > 0) alSourcePlay(source);
}

bool Channel::QueueChunk() {
    if (idleBuffers.empty()) return false;
    const Sound& sound = *voice->sound;
    std::array<float, kChunkFrames * 2> storage;
    const std::span<float> chunk(storage.data(), kChunkFrames * sound.Channels());
    size_t filled = reader.Read(chunk).size();
    for (size_t more = 1; voice->loop && filled < chunk.size() && more > 0; filled += more) {
        reader.Seek(0);
        more = reader.Read(chunk.subspan(filled)).size();
    }
    if (filled == 0) return false;
    alBufferData(idleBuffers.back(), sound.Channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32,
                 chunk.data(), static_cast<ALsizei>(filled * sizeof(float)), sound.Rate());
    alSourceQueueBuffers(source, 1, &idleBuffers.back());
    idleBuffers.pop_back();
    return true;
}

void Channel::Release() {
    alSourcef(source, AL_GAIN, 0);
    released = true;
}

bool Channel::HasFaded(float deltaTime) {
    constexpr float kFade = 0.1f;
    if (released) sinceRelease += deltaTime;
    return sinceRelease > kFade;
}

}
