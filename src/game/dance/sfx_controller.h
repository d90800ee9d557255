#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine::inline audio {
class AudioSource;
}

namespace game::inline dance {

/// Holds the club's sound effects.
class SfxController : public Component {
public:
    /// The announcer's first sound. Those after it are the praises, by multiplier.
    static constexpr int kGetReady = 0;

    static void Describe(Type<SfxController>& type);

    void PlayAnnouncerSound(int id);

    Ref<AudioSource> score;
    Ref<AudioSource> comboUp;
    Ref<AudioSource> fail;
    Ref<AudioSource> win;

private:
    std::vector<Ref<AudioSource>> announcerSounds;
};

}
