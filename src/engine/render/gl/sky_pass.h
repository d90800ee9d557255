#pragma once

#include "engine/render/gl/program.h"
#include "engine/render/gl/resources.h"
#include "engine/render/texture.h"

namespace engine::inline render::gl {

/// Fills what is still empty with a gradient, the sun and drifting clouds.
class SkyPass {
public:
    explicit SkyPass(Resources& resources);

    void Draw(const View& view);

private:
    Resources& resources;
    Program program;
    Texture clouds;
    std::vector<SpriteVertex> dome;
};

}
