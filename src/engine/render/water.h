#pragma once

#include "engine/render/mesh_renderer.h"

namespace engine::inline render {

/// A level sheet of rippling water round its object. For any other outline, give a mesh's material `water`.
class Water : public MeshRenderer {
public:
    static void Describe(Type<Water>& type);

private:
    void OnCreate() override;

    /// Along X and Z.
    Vec2 size{1};
    bool round = false;
    Color color = Color::Hex(0x4CC4DC, 0.66f);
};

}
