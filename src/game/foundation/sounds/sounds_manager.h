#pragma once

#include "engine/audio/audio_source.h"
#include "game/prelude.h"

namespace game::inline foundation {

/// Now and then plays one of a folder's clips: the pet's small talk.
class SoundsManager : public Component {
public:
    static void Describe(Type<SoundsManager>& type);

private:
    void OnStart() override { Initialize(); }
    void OnSceneLoaded(const Scene& scene, LoadMode mode) override;

    void Initialize();
    Routine PlayBackground();

    std::string path = "Plugins/Cat/Sounds";
    /// The shortest pause in seconds, and one more than the longest.
    std::array<int, 2> backgroundDelays{5, 15};
    std::vector<Asset<Sound>> backgroundClips;
    Ref<AudioSource> audioSource;
    bool isEnabled = true;
};

}
