/*
 * While enabled, a listener stands in `Audio`'s list, whose last entry hears.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio.h"

namespace engine::inline audio {

void AudioListener::OnEnable() {
    Use<Audio>().listeners.push_back(this);
}

void AudioListener::OnDisable() {
    std::erase(Use<Audio>().listeners, this);
}

}
