#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game::inline multiplayer {

/// "If multiplayer": takes its object out of a match, for what belongs to single-player alone.
class PokudMp : public Component {
public:
    static void Describe(Type<PokudMp>&) {}

private:
    void OnStart() override;
};

}
