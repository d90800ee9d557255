#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine::inline animation {
class ClipPlayer;
}

namespace engine::inline navigation {
class Mind;
}

namespace game::inline world {

/// Shows what a character's mind is set on: each state that it enters fades its clip player to the clip of that name,
/// so that a crowd's "Cheer" or "Duck" is seen. A state without such a clip leaves the clip playing.
class StateClips : public Component {
public:
    static void Describe(Type<StateClips>& type);

    Ref<Mind> mind;
    Ref<ClipPlayer> clips;
    /// Seconds over which one clip gives way to the next.
    float fade = 0.3f;

private:
    void OnStart() override;
    void Enter(const std::string& state);

    Connection listening;
};

}
