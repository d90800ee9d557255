#pragma once

#include "engine/render/frame.h"

/// Makes what moves belong to its place: it takes on the light of the floor beneath it, and darkens that floor.
namespace engine::inline render {

class MeshRenderer;

/// Whether other things can stand on it: all that is static, and broad, upright things such as a chair.
bool IsGround(const MeshRenderer& renderer);

/// Brings the renderer's `footing` up to date. `bounds` are its own.
void FindFooting(MeshRenderer& renderer, const Bounds& bounds, std::span<MeshRenderer* const> grounds,
                 const Atmosphere& air);

/// Soft ellipses on the floor that `FindFooting` found. A creature also gets one under each paw that is down.
void AddContactShadows(const MeshRenderer& renderer, const Bounds& bounds, const Atmosphere& air,
                       std::vector<SpriteVertex>& shadows);

}
