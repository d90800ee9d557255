#pragma once

#include <map>

#include "engine/render/gl/shadow_map.h"
#include "engine/render/texture.h"

namespace engine::inline render::gl {

/// Draws lit meshes, each with the cheapest shader that its material allows.
class MeshPass {
public:
    explicit MeshPass(Resources& resources) : resources(resources) {}

    /// `canvasScale` is how much smaller the world is drawn than the screen. A shadow map is null where it is not in
    /// use.
    void Begin(const View& view, const Quality& quality, float canvasScale, const ShadowMap* still,
               const ShadowMap* moving);
    void Draw(const DrawList& list);

private:
    /// The switches of the shader.
    struct Variant {
        bool textured;
        bool overlaid;
        bool opaque;
        bool cutout;
        bool glossy;
        bool water;
        bool movingShadow;
        /// 0 for no shadow at all.
        int shadowTaps;

        auto operator<=>(const Variant&) const = default;
    };

    void Prepare(const render::Draw& draw);
    const Program& ProgramFor(const Variant& variant);

    Resources& resources;
    std::map<Variant, Program> programs;
    Buffer scene;
    Texture noOverlay{Bitmap(1, 1)};
    /// The scene's, in the order of its block.
    std::vector<LampLight> lamps;
    bool highlights = false;
    bool movingShadow = false;
    int shadowTaps = 0;
};

}
