#pragma once

#include <memory>

#include "engine/core/math.h"

namespace engine::inline audio {

class Sound;

/// One playing of a sound. It runs on the game's clock whether or not anything is heard; the mixer only follows it.
struct Voice {
    std::shared_ptr<const Sound> sound;
    /// Where it is in its sound, in seconds.
    double time = 0;
    /// The seconds until it begins.
    float delay = 0;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool paused = false;
    bool ignoreListenerVolume = false;
    /// Whether it comes from `position`. It is then at full volume up to `range` from the listener.
    bool spatial = false;
    Vec3 position;
    float range = 1;

    /// Its clock starts with the frame after the one that asked for it, as its sound does.
    bool begun = false;
    bool ended = false;

    /// How it reaches the listener: its gain, and the way to it as the listener is turned.
    float gain = 0;
    Vec3 bearing;
};

}
