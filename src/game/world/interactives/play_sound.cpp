/*
 * Plays the object's audio source on request or at creation. The source is looked up first because
 * Execute uses it.
 */
#include "game/world/interactives/play_sound.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/type.h"

namespace game::inline world {

void PlaySound::Describe(Type<PlaySound>& type) {
    type.Field("playOnStart", &PlaySound::playOnStart);
}

void PlaySound::OnCreate() {
    audioSource = Get<AudioSource>();
    if (playOnStart) Execute();
}

void PlaySound::Execute() {
    if (!audioSource->IsPlaying()) audioSource->Play();
}

}
