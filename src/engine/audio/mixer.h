#pragma once

#include <list>
#include <span>

#include "engine/audio/channel.h"

namespace engine::inline audio {

/// Makes voices heard through OpenAL, with a limiter on the sum. Only one may exist at a time.
class Mixer {
public:
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;

    /// Both give nothing if the device cannot be opened.
    static std::unique_ptr<Mixer> OpenSpeakers();
    static std::unique_ptr<Mixer> OpenLoopback();

    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// Plays these voices, and fades out all others.
    void Follow(std::span<const std::shared_ptr<Voice>> voices, float deltaTime);
    /// The next stretch of a loopback mixer's output.
    void Render(std::span<float> samples);

private:
    struct Device;

    explicit Mixer(std::unique_ptr<Device> device);
    static std::unique_ptr<Mixer> Start(std::unique_ptr<Device> device, std::vector<int> attributes);

    std::unique_ptr<Device> device;
    std::list<Channel> channels;
};

}
