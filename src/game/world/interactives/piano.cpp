/*
 * Makes its sound from `path` on creation; playing and stopping look up the audio source afresh at
 * each call.
 */
#include "game/world/interactives/piano.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/type.h"

namespace game::inline world {

void Piano::Describe(Type<Piano>& type) {
    type.Field("path", &Piano::path);
}

void Piano::OnCreate() {
    audioClip = Asset<Sound>(path);
}

void Piano::Execute() {
    Ref(Get<AudioSource>())->PlayOneShot(audioClip);
}

void Piano::CancelExecution() {
    Ref(Get<AudioSource>())->Stop();
}

}
