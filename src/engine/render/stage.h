#pragma once

#include <vector>

#include "engine/core/random.h"

namespace engine::inline render {

class Camera;
class Lighting;
class MeshRenderer;
class Particles;
class PointLight;
class Portal;
class Room;

/// The running components that have to do with drawing, each kind in the order in which they were enabled.
struct Stage {
    std::vector<Camera*> cameras;
    std::vector<Lighting*> lightings;
    std::vector<PointLight*> lamps;
    std::vector<MeshRenderer*> meshes;
    std::vector<Particles*> particles;
    std::vector<Room*> rooms;
    std::vector<Portal*> portals;

    /// For what is only seen. It is apart from the game's generator, so that no effect changes how a game goes.
    Random chance;
};

}
