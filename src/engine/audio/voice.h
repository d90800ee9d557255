#pragma once

#include "engine/audio/sound.h"
#include "engine/core/math.h"
#include "engine/scene/asset.h"
#include "engine/scene/ref.h"

namespace engine::inline audio {

class AudioSource;

/// The listener follows the cat at over a metre, and what the cat does must not sound far off.
inline constexpr float kUsualRange = 3;

/// One playing of a sound. It runs on the game's clock whether or not anything is heard; the mixer only follows it.
struct Voice {
    Asset<Sound> sound;
    /// The source whose settings it follows, if any, and its share of that source's volume.
    Ref<AudioSource> source;
    float share = 1;
    /// Where it is in its sound, in seconds.
    double time = 0;
    /// The seconds until it begins.
    float delay = 0;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool paused = false;
    bool ignoreListenerVolume = false;
    bool ducksMusic = false;
    /// Whether it comes from `position`. It is then at full volume up to `range` from the listener.
    bool spatial = false;
    Vec3 position;
    float range = kUsualRange;

    /// Its clock starts with the frame after the one that asked for it, as its sound does.
    bool begun = false;
    bool ended = false;

    /// How it reaches the listener: its gain, and the way to it as the listener is turned.
    float gain = 0;
    Vec3 bearing;
};

}
