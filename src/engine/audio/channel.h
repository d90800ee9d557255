#pragma once

#include <vector>

#include "engine/audio/sound.h"
#include "engine/audio/voice.h"

namespace engine::inline audio {

/// An OpenAL source that plays one voice from where it is now, fed a little ahead at a time.
class Channel {
public:
    explicit Channel(std::shared_ptr<const Voice> voice);
    ~Channel();
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    /// Takes over the voice's settings, and keeps the queue full.
    void Follow();
    /// Lets go of the voice. To stop dead would click, so it fades for a moment more.
    void Release();
    bool Plays(const Voice& other) const { return !released && voice.get() == &other; }
    /// Counts the time since the release, and tells whether the fade is over.
    bool HasFaded(float deltaTime);

private:
    bool QueueChunk();

    std::shared_ptr<const Voice> voice;
    SoundReader reader;
    unsigned source = 0;
    std::vector<unsigned> buffers;
    std::vector<unsigned> idleBuffers;
    bool released = false;
    float sinceRelease = 0;
};

}
