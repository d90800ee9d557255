#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/component.h"
#include "game/world/interfaces.h"

namespace game::inline world {

/// Strums one of its tunes, picked by chance, from its object's audio source, over whatever still rings.
class Guitar : public Component, public IExecutable {
public:
    static void Describe(Type<Guitar>& type);

    void Execute() override;
    void CancelExecution() override;

private:
    void OnCreate() override;

    /// The folder of its tunes.
    std::string path = "sfx/Guitar/";
    std::vector<Asset<Sound>> audioClips;
};

}
