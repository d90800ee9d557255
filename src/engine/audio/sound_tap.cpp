/*
 * Keeps the latest stretch of a sound decoded, and for a slightly later moment decodes only the
 * new frames and drops as many old ones.
 */
#include "engine/audio/sound_tap.h"

#include <algorithm>

namespace engine::inline audio {

void SoundTap::Read(double seconds, int channel, std::span<float> samples) {
    const size_t channels = sound.Channels();
    const auto target = static_cast<size_t>(seconds * sound.Rate());
    const bool jumped = target < end || target - end > static_cast<size_t>(sound.Rate());
    if (jumped || window.size() != samples.size() * channels) {
        // For 1024 frames at frame 100, `end` becomes 0: 100 frames are read, and the 924 before
        // them stay silent.
        end = target - std::min(target, samples.size());
        // The half frame keeps rounding from landing one frame early.
        reader.Seek((end + 0.5) / sound.Rate());
        window.assign(samples.size() * channels, 0);
    }
    const size_t fresh = (target - end) * channels;
    window.resize(window.size() + fresh);
    reader.Read(std::span(window).last(fresh));
    window.erase(window.begin(), window.begin() + fresh);
    end = target;

    const size_t offset = std::min<size_t>(channel, channels - 1);
    for (size_t frame = 0; frame < samples.size(); ++frame) samples[frame] = window[frame * channels + offset];
}

}
