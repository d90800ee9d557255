#pragma once

#include "game/dance/shuffled_cycle.h"
#include "game/dance/song_follower.h"

namespace game::inline dance {

/// Cuts between viewpoints while a song plays, always looking at the player's cat.
class CameraController : public SongFollower {
public:
    static void Describe(Type<CameraController>& type);

    void Play();
    /// Cuts to the next viewpoint.
    void Move();

private:
    void OnMusicEnd() override { isInitialized = false; }
    void OnMusicStop() override { isInitialized = false; }
    void OnFrame() override;

    Ref<Object> target;
    std::vector<Ref<Object>> points;
    /// The chance of a cut in percent, which comes every `cameraChangeFrequency` seconds.
    float CameraChangePropability = 50;
    int cameraChangeFrequency = 3;

    ShuffledCycle order;
    Vec3 lastChangeTargetPosition{-kInfinity};
    float timer = 0;
    bool isInitialized = false;
};

}
