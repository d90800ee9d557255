/*
 * Plays voices through an OpenAL device, either the speakers or a loopback device whose output is
 * rendered into a buffer. Both ways of opening go through `Start`, which needs its context current
 * before it can set up the listener. `Follow` then pairs channels with voices by identity, so a
 * voice keeps its channel from call to call.
 */
#include "engine/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

namespace engine::inline audio {
namespace {

/// The limiter holds peaks to about full scale; a little less for every sound makes it seldom needed.
constexpr float kMasterGain = 0.85f;

}

struct Mixer::Device {
    ALCdevice* handle = nullptr;
    ALCcontext* context = nullptr;

    ~Device() {
        if (context) {
            // A context must not be current when it is destroyed, and a device closes only once
            // its contexts are gone.
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (handle) alcCloseDevice(handle);
    }
};

std::unique_ptr<Mixer> Mixer::OpenSpeakers() {
    return Start(std::make_unique<Device>(alcOpenDevice(nullptr)), {});
}

std::unique_ptr<Mixer> Mixer::OpenLoopback() {
    return Start(
        std::make_unique<Device>(alcLoopbackOpenDeviceSOFT(nullptr)),
        {ALC_FREQUENCY, kRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
}

std::unique_ptr<Mixer> Mixer::Start(std::unique_ptr<Device> device, std::vector<int> attributes) {
    if (!device->handle) return nullptr;
    // The 0 ends the list for OpenAL, so further pairs must go in before it.
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
    device->context = alcCreateContext(device->handle, attributes.data());
    if (!device->context || !alcMakeContextCurrent(device->context)) return nullptr;
    // A voice's gain already allows for its distance.
    alDistanceModel(AL_NONE);
    alListenerf(AL_GAIN, kMasterGain);
    return std::unique_ptr<Mixer>(new Mixer(std::move(device)));
}

Mixer::Mixer(std::unique_ptr<Device> device) : device(std::move(device)) {}

// The channels are declared after the device and so destroyed before it, while the context that
// holds their sources still exists.
Mixer::~Mixer() = default;

void Mixer::Follow(std::span<const std::shared_ptr<Voice>> voices, float deltaTime) {
    // With frames of 0.03 s, a channel goes on the fourth call after its release, at 0.12 s.
    channels.remove_if([&](Channel& channel) { return channel.HasFaded(deltaTime); });
    for (Channel& channel : channels) {
        if (std::ranges::none_of(voices, [&](const auto& voice) { return channel.Plays(*voice); })) channel.Release();
    }
    for (const auto& voice : voices) {
        // A released channel matches nothing, so a voice that returns during its fade gets a new
        // one.
        const auto found =
            std::ranges::find_if(channels, [&](const Channel& channel) { return channel.Plays(*voice); });
        (found != channels.end() ? *found : channels.emplace_back(voice)).Follow();
    }
}

void Mixer::Render(std::span<float> samples) {
    alcRenderSamplesSOFT(device->handle, samples.data(), static_cast<ALCsizei>(samples.size() / kChannels));
}

}
