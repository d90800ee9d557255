#pragma once

#include "game/dance/shuffled_cycle.h"
#include "game/dance/song_follower.h"

namespace engine::inline animation {
class Animator;
struct Clip;
}

namespace game::inline dance {

class CameraController;

/// Takes a dancer of the crowd through all its animator's dances, in a random order. Each state is named after its
/// clip.
class RandomAnimationsController : public SongFollower {
public:
    static void Describe(Type<RandomAnimationsController>& type);

private:
    void OnStart() override;
    void OnMusicSet(const SongEntity& song) override;
    void OnMusicEnd() override;
    void OnMusicStop() override { OnMusicEnd(); }

    void Play();
    void PlayNext();

    /// If it is set, each new dance cuts the camera.
    Ref<CameraController> cameraController;
    /// The clip that is no dance.
    std::string idleAnimationName = "waiting";

    Ref<Animator> animator;
    std::vector<Asset<Clip>> animationClips;
    ShuffledCycle order;
    bool canDance = false;
};

}
