#pragma once

#include <unordered_map>

#include "engine/render/frame.h"
#include "engine/render/frame_stats.h"
#include "engine/render/gl/objects.h"
#include "engine/render/identity.h"
#include "engine/render/quality.h"

namespace engine::inline render::gl {

/// Whether a draw's vertices may lie outside the boxes round its runs: strands are widened, water waves, and a posed
/// surface takes its pose's shape.
bool ReachesOutOfItsBox(const Draw& draw);

/// The graphics card's copies of textures and surfaces. Each is made at its first use and goes when its source has.
class Resources {
public:
    Resources();

    void BeginFrame(const Quality& quality);
    /// Binds a texture of the world, which repeats and goes by the quality. Null is white.
    void Bind(int unit, const Texture* texture);
    /// Binds a texture for a sprite or an overlay, at its best and not repeating. Null is white.
    void BindFlat(const Texture* texture, int unit = 0);
    /// Reads and halves, side by side, the pictures with mipmaps that the card does not have yet, for this frame to
    /// upload as it binds them.
    void Prepare(std::span<const Texture* const> textures);
    /// Frees the copies of textures that this frame has not used, and that could be made again.
    void ForgetIdlePictures();

    /// Uploads a list's arrays, and then issues each of its draws once `prepare` has been called with it.
    void Submit(const DrawList& list, const std::function<void(const Draw&)>& prepare);
    void Submit(std::span<const SpriteVertex> vertices);
    void Count(size_t triangles);

    FrameStats stats;

private:
    struct Picture {
        std::weak_ptr<const void> source;
        TextureName name;
        bool isIdle = false;
        /// Whether the texture limit applies to it.
        bool isHalvable = false;
        /// A texture that does not keep its pixels could not fill a second copy.
        bool canBeMadeAgain = true;
    };
    struct Vertices {
        std::weak_ptr<const void> source;
        Buffer shape;
        Buffer paint;
    };

    void BindPicture(const Texture& texture, int halvings);
    void PointAt(const Draw& draw);

    Quality quality{};
    std::unordered_map<const void*, Picture> pictures;
    /// The mipmaps of pictures that `Prepare` has read, from the largest, until they are bound.
    std::unordered_map<const void*, std::vector<Bitmap>> prepared;
    std::unordered_map<const void*, Vertices> surfaces;
    TextureName white;
    Sampler repeating;
    Sampler clamped;
    /// For a texture without mipmaps, where software would still work out which one to read for every pixel.
    Sampler clampedOneSize;
    /// Triangles issued since the drawing threads were last handed what is queued.
    size_t unflushed = 0;
    VertexArray meshLayout;
    VertexArray spriteLayout;
    Buffer indices;
    Buffer instances;
    Buffer streamed;
};

}
