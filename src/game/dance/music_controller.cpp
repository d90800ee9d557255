/*
 * Plays the chosen song on two sources with separate delays and reports its course through
 * SongEvents. OnSongclick announces the song and starts both, and OnFrame watches the muted source
 * for the end. Stop and OnSongFinished are the two ways out, and each raises its own event.
 */
#include "game/dance/music_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/sound.h"
#include "engine/scene/type.h"
#include "game/dance/song_button.h"
#include "game/dance/song_follower.h"

namespace game::inline dance {
namespace {

constexpr int kSilentFramesToEnd = 2;

}

void MusicController::Describe(Type<MusicController>& type) {
    type.Field("screen", &MusicController::screen)
        .Field("audioSource", &MusicController::audioSource)
        .Field("mutedAudioSource", &MusicController::mutedAudioSource)
        .Field("isPlaying", &MusicController::isPlaying);
}

void MusicController::ShowScreen() {
    screen->SetActive(true);
}

void MusicController::OnSongclick(const SongButton& song) {
    // Refused before anything is raised, so the list stays open for another choice.
    if (!song.Data().audioClip) return song.Report("the song has no clip");
    Use<SongEvents>().musicSet.Raise(song.Data());
    mutedAudioSource->clip = audioSource->clip = song.Data().audioClip;
    mutedAudioSource->PlayDelayed(kMutedDelay);
    audioSource->PlayDelayed(kAudibleDelay);
    isPlaying = true;
    screen->SetActive(false);
}

void MusicController::Stop() {
    // Clearing the flag keeps OnFrame from reporting an end after a stop.
    isPlaying = false;
    audioSource->Stop();
    Use<SongEvents>().musicStop.Raise();
}

void MusicController::OnFrame() {
    if (!isPlaying) return;
    // Only silent frames in a row count: one playing frame sets the count back to 0, and the
    // second silent one ends the song.
    counter = mutedAudioSource->IsPlaying() ? 0 : counter + 1;
    if (counter >= kSilentFramesToEnd) OnSongFinished();
}

void MusicController::OnSongFinished() {
    isPlaying = false;
    Use<SongEvents>().musicEnd.Raise();
}

}
