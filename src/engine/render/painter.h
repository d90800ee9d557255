#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/bitmap.h"

namespace engine::inline render {

class Texture;

struct PaintVertex {
    /// In pixels from the bottom left of the screen.
    Vec2 position;
    /// From the top left of the texture.
    Vec2 uv;
    Color color;
    /// Whether `uv` is on the page of coverage of the draw call rather than on its picture; the painter sets it.
    float onCoverage = 0;
};

/// Collects flat triangles to be drawn over the cameras' pictures, in the order given. What follows on with the same
/// clip shares a draw call as long as it needs no other picture, nor other coverage (see `Texture::Options`), than
/// the call already has. Textures must live until the frame is drawn.
class Painter {
public:
    struct Batch {
        /// Null is plain white.
        const Texture* texture;
        const Texture* coverage;
        std::optional<Rect> clip;
        size_t firstIndex;
        size_t indexCount;
    };

    Vec2 Size() const { return size; }
    /// A null texture is plain white.
    void Triangles(const Texture* texture, std::span<const PaintVertex> corners, std::span<const uint16_t> order);
    /// `uv` is the part of the texture to show, from its top left.
    void Quad(const Texture* texture, Rect rect, Color color = {}, Rect uv = {{0, 0}, {1, 1}});
    /// Cuts off what is painted from now on outside `rect`, or with none, nothing.
    void Clip(std::optional<Rect> rect) { clip = rect; }

    /// Forgets what was painted, for a new frame.
    void Reset(Vec2 screenSize);
    std::span<const PaintVertex> Vertices() const { return vertices; }
    std::span<const uint32_t> Indices() const { return indices; }
    std::span<const Batch> Batches() const { return batches; }

private:
    Vec2 size;
    std::optional<Rect> clip;
    std::vector<PaintVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;
    /// Whether the last batch has taken its picture, and its coverage.
    bool hasTexture = false;
    bool hasCoverage = false;
};

}
