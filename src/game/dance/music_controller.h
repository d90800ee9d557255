#pragma once

#include "game/dance/song_entity.h"

namespace engine::inline audio {
class AudioSource;
}

namespace game::inline dance {

class SongButton;

/// Plays the chosen song twice: muted for the beat detector, and a little later aloud. It raises the `SongEvents`.
class MusicController : public Component {
public:
    /// Seconds from the choice of a song to the start of each copy.
    static constexpr float kMutedDelay = 3;
    static constexpr float kAudibleDelay = 6;

    static void Describe(Type<MusicController>& type);

    void ShowScreen();
    void OnSongclick(const SongButton& song);
    void Stop();

private:
    void OnFrame() override;
    void OnSongFinished();

    /// The list of songs.
    Ref<Object> screen;
    Ref<AudioSource> audioSource;
    Ref<AudioSource> mutedAudioSource;
    /// Frames running in which the muted copy was not playing.
    int counter = 0;
    bool isPlaying = false;
};

}
