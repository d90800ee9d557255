/*
 * Keeps one music player alive across scenes and has it play random tracks. Loading a scene either
 * restarts the music with a new pick or stops it, as GameController decides by the scene's name.
 * While music is allowed, a repeating check starts the next track.
 */
#include "game/foundation/sounds/music_player.h"

#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type.h"
#include "game/commerce/advertising.h"
#include "game/foundation/game_controller.h"
#include "game/foundation/save_keys.h"
#include "game/foundation/service_locator.h"

namespace game::inline foundation {

void MusicPlayer::Describe(Type<MusicPlayer>& type) {
    type.Field("klipy", &MusicPlayer::klipy).Method("reward", &MusicPlayer::reward);
}

void MusicPlayer::reward() {
    if (ISInit* ads = ServiceLocator::Get<ISInit>()) ads->ShowRewardedAd();
}

void MusicPlayer::OnCreate() {
    audioSource = Get<AudioSource>();
    // A later copy removes itself, and the first one stays the instance.
    if (instance) return Owner().Destroy();
    instance = this;
    Owner().KeepAcrossLoads();
}

void MusicPlayer::OnStart() {
    if (instance != this) return;
    // Keeps the music's volume separate from the listener volume, which carries the sound setting.
    audioSource->ignoreListenerVolume = true;
    // The menu sets these too, but a player who has turned the sound off must not hear the loading screen either.
    audioSource->volume = Use<Store>().GetFloat(keys::kMusicVolume, 1);
    Use<Audio>().listenerVolume = Use<Store>().GetFloat(keys::kSoundVolume, 1);
    StartMusic();
}

void MusicPlayer::OnSceneLoaded(const Scene& scene, LoadMode) {
    if (GameController::Instance()->CanPlayDefaultMusic(scene.Name())) return StartMusic();
    // Without this the check would find silence within three seconds and start a track again.
    Cancel(&MusicPlayer::test);
    audioSource->Stop();
}

void MusicPlayer::StartMusic() {
    constexpr float kFirstTest = 1;
    constexpr float kTestPeriod = 3;
    // Each start replaces the old timer, so repeated scene loads do not pile up checks.
    Cancel(&MusicPlayer::test);
    Repeat(kFirstTest, kTestPeriod, &MusicPlayer::test);
    PlayRandomTrack();
}

void MusicPlayer::PlayRandomTrack() {
    audioSource->clip = Use<Random>().Pick(klipy);
    audioSource->Play();
}

void MusicPlayer::test() {
    if (!audioSource->IsPlaying()) PlayRandomTrack();
}

}
