#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game::inline world {

/// A character who sits up and says something when the cat comes close, then needs a moment before doing it again.
class ChangeAnimation : public Component {
public:
    static void Describe(Type<ChangeAnimation>& type);

    void OnTriggerEnter(Collider& other) override;

private:
    void Pauza() { pauza = false; }

    /// The character who reacts, with its clip player and audio source.
    Ref<Object> Animace;
    /// "Clips": what it may say.
    std::vector<Asset<Sound>> klip;
    /// "Pause": cooling down.
    bool pauza = false;
};

}
