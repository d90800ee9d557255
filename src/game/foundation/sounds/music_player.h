#pragma once

#include "engine/audio/audio_source.h"
#include "game/prelude.h"

namespace game::inline foundation {

/// Plays the background music, a track by chance in every scene. It outlasts every scene.
class MusicPlayer : public Component {
public:
    static void Describe(Type<MusicPlayer>& type);

    /// Asks the advertising for a video that pays.
    void reward();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnSceneLoaded(const Scene& scene, LoadMode mode) override;

    void StartMusic();
    void PlayRandomTrack();
    /// Starts another track if the last has ended.
    void test();

    static inline Ref<MusicPlayer> instance;

    /// The tracks.
    std::array<Asset<Sound>, 6> klipy;
    Ref<AudioSource> audioSource;
};

}
