/*
 * Lists the sounds of its folder once, on creation, and each Execute plays one at random through
 * the audio source.
 */
#include "game/world/interactives/guitar.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/scene/assets.h"
#include "engine/scene/type.h"

namespace game::inline world {

void Guitar::Describe(Type<Guitar>& type) {
    type.Field("path", &Guitar::path);
}

void Guitar::OnCreate() {
    audioClips = Use<Assets>().List<Sound>(path);
    if (audioClips.empty()) Report(fmt::format("It has no tunes in '{}'.", path));
}

void Guitar::Execute() {
    AudioSource* source = Get<AudioSource>();
    // An empty list must stop here, as there would be nothing to pick from.
    if (!source || audioClips.empty()) return;
    source->PlayOneShot(Use<Random>().Pick(audioClips));
}

void Guitar::CancelExecution() {
    if (AudioSource* source = Get<AudioSource>()) source->Stop();
}

}
