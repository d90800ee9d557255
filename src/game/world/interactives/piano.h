/*
 * Declares a piano that plays one fixed sound when set off.
 */
#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/component.h"
#include "game/world/interfaces.h"

namespace game::inline world {

/// Plays a tune from its object's audio source.
class Piano : public Component, public IExecutable {
public:
    static void Describe(Type<Piano>& type);

    void Execute() override;
    void CancelExecution() override;

private:
    void OnCreate() override;

    std::string path = "sfx/Piano/piano";
    // Built from `path` in OnCreate, so changing `path` later does not change the tune.
    Asset<Sound> audioClip;
};

}
