#pragma once

#include "game/prelude.h"

namespace engine::inline scene {
class World;
}

namespace game::inline dance {

/// The beat detector, and what is seen in the club: its dancers, its lights and its camera.
void RegisterClub(World& world);

}
