/*
 * Registers the audio components by name, and one loader for both sound extensions, which builds a
 * `Sound` from the asset's file and lets its exceptions through to the caller.
 */
#include "engine/audio/register.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound.h"
#include "engine/scene/assets.h"
#include "engine/scene/types.h"

namespace engine::inline audio {

void RegisterAudio(World&) {
    Use<Types>().Add<AudioSource>("AudioSource").Add<AudioListener>("AudioListener");
    for (const char* extension : {".ogg", ".wav"}) {
        Use<Assets>().AddLoader<Sound>(extension,
                                       [](const AssetFile& source) { return std::make_shared<Sound>(source.file); });
    }
}

}
